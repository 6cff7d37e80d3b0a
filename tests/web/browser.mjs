// What the page's tests share: the site served on 127.0.0.1 as scripts/serve-web.sh serves it,
// Debian's Chromium (or the one in $FIGURAS_CHROMIUM) driven headless, the screen read back as
// pixels, and the pictures the figure routines draw (render-reference) to compare it with.
import { execFileSync, spawn } from 'node:child_process';
import { once } from 'node:events';
import { accessSync, constants, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { createInterface } from 'node:readline';
import { delimiter, join } from 'node:path';
import puppeteer from 'puppeteer-core';

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Serves the zip with the project's own script; resolves with its address and a way to stop it.
export async function serve(serveScript, zip) {
    // In a process group of its own, so that stopping it stops the server it starts.
    const server = spawn('bash', [serveScript, '--port', '0', zip], {
        stdio: ['ignore', 'pipe', 'inherit'], detached: true,
    });
    const lines = createInterface({ input: server.stdout });
    const [first] = await Promise.race([
        once(lines, 'line'),
        once(server, 'exit').then(([code]) => {
            throw new Error(`serve-web.sh ended with ${code} before serving`);
        }),
    ]);
    const address = /http:\/\/127\.0\.0\.1:\d+\//.exec(first);
    if (!address) {
        throw new Error(`serve-web.sh said: ${first}`);
    }
    return { address: address[0], stop: () => process.kill(-server.pid, 'SIGINT') };
}

// The browser What, by the first of Names on the PATH, or the one the environment's Setting names.
export function findProgram(what, setting, names, packageName) {
    if (process.env[setting]) {
        return process.env[setting];
    }
    for (const folder of (process.env.PATH || '').split(delimiter)) {
        for (const name of names) {
            try {
                accessSync(join(folder, name), constants.X_OK);
                return join(folder, name);
            } catch {}
        }
    }
    throw new Error(`No ${what} found: install ${packageName}, or set ${setting}`);
}

export async function launch() {
    const args = [
        // Nothing but the page: this machine's network is closed.
        '--disable-background-networking', '--disable-component-update', '--disable-sync',
        '--no-first-run', '--disable-quic',
        // WebGL drawn in software, as on a computer without a graphics driver the browser trusts.
        '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    ];
    // Chromium will not start as root with its sandbox; the project's users are not root.
    if (process.getuid?.() === 0) {
        args.push('--no-sandbox');
    }
    return puppeteer.launch({
        executablePath: findProgram('Chromium', 'FIGURAS_CHROMIUM', ['chromium', 'chromium-browser'],
            'chromium'),
        headless: true, args,
    });
}

// The page's errors: whatever it writes to its console as an error, and what it throws.
export function watchErrors(page) {
    const errors = [];
    page.on('console', (message) => {
        if (message.type() === 'error') {
            errors.push(message.text());
        }
    });
    page.on('pageerror', (error) => errors.push(String(error)));
    return errors;
}

// An image as rows of RGB bytes.
export class Pixels {
    constructor(width, height, data) {
        Object.assign(this, { width, height, data });
    }

    // A PNG's pixels; the PNG's own bytes are kept, to be written again as they are until a pixel
    // is set.
    static fromPng(bytes) {
        const png = Buffer.from(bytes.buffer, bytes.byteOffset, bytes.byteLength);
        // The size, from the header chunk that comes first after the signature.
        if (png.length < 24 || png.readUInt32BE(0) !== 0x89504e47 ||
            png.toString('latin1', 12, 16) !== 'IHDR') {
            throw new Error('not a PNG image');
        }
        const width = png.readUInt32BE(16), height = png.readUInt32BE(20);
        const data = execFileSync('convert', ['png:-', '-depth', '8', 'rgb:-'], {
            input: png, maxBuffer: 1 << 28,
        });
        if (data.length !== width * height * 3) {
            throw new Error(`a PNG of ${width} by ${height} pixels gave ${data.length} bytes`);
        }
        const pixels = new Pixels(width, height, data);
        pixels.png = png;
        return pixels;
    }

    toPng() {
        return this.png ?? execFileSync('convert', ['-size', `${this.width}x${this.height}`,
            '-depth', '8', 'rgb:-', 'png:-'], { input: this.data, maxBuffer: 1 << 28 });
    }

    at(x, y) {
        const i = (y * this.width + x) * 3;
        return (this.data[i] << 16) | (this.data[i + 1] << 8) | this.data[i + 2];
    }

    set(x, y, rgb) {
        this.png = undefined;
        const i = (y * this.width + x) * 3;
        this.data[i] = rgb >> 16;
        this.data[i + 1] = (rgb >> 8) & 0xff;
        this.data[i + 2] = rgb & 0xff;
    }

    crop(left, top, width, height) {
        const out = new Pixels(width, height, Buffer.alloc(width * height * 3));
        for (let y = 0; y < height; y++) {
            const from = ((top + y) * this.width + left) * 3;
            this.data.copy(out.data, y * width * 3, from, from + width * 3);
        }
        return out;
    }

    // Each pixel as a square of Factor by Factor, as the view magnifies it.
    magnified(factor) {
        const out = new Pixels(this.width * factor, this.height * factor,
            Buffer.alloc(this.width * this.height * factor * factor * 3));
        for (let y = 0; y < out.height; y++) {
            for (let x = 0; x < out.width; x++) {
                out.set(x, y, this.at(Math.floor(x / factor), Math.floor(y / factor)));
            }
        }
        return out;
    }

    // How many pixels differ from Other's, where Other is at (Left, Top) here, leaving out those
    // Skip says to; stops counting past Enough.
    differences(other, left = 0, top = 0, skip = () => false, enough = Infinity) {
        let count = 0;
        for (let y = 0; y < other.height && count <= enough; y++) {
            for (let x = 0; x < other.width; x++) {
                if (!skip(x, y) && this.at(left + x, top + y) !== other.at(x, y) &&
                    ++count > enough) {
                    break;
                }
            }
        }
        return count;
    }

    // The smallest rectangle around the pixels of one colour, or null.
    bounds(rgb) {
        let box = null;
        for (let y = 0; y < this.height; y++) {
            for (let x = 0; x < this.width; x++) {
                if (this.at(x, y) === rgb) {
                    box = box ?? { left: x, top: y, right: x, bottom: y };
                    box.left = Math.min(box.left, x);
                    box.right = Math.max(box.right, x);
                    box.top = Math.min(box.top, y);
                    box.bottom = Math.max(box.bottom, y);
                }
            }
        }
        return box;
    }

    count(rgb) {
        let n = 0;
        for (let i = 0; i < this.data.length; i += 3) {
            n += ((this.data[i] << 16) | (this.data[i + 1] << 8) | this.data[i + 2]) === rgb;
        }
        return n;
    }
}

// The 640 x 480 picture the figures' routines draw, in the order given:
// ['rectangle', x1, y1, x2, y2] or ['parallelogram', x1, y1, x2, y2, x3].
export function drawnPicture(renderReference, ...figures) {
    const folder = mkdtempSync(join(tmpdir(), 'figuras-drawn-'));
    try {
        const file = join(folder, 'drawn.png');
        execFileSync(renderReference, [file, ...figures.flat().map(String)], {
            env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' },
        });
        return Pixels.fromPng(readFileSync(file));
    } finally {
        rmSync(folder, { recursive: true });
    }
}
