// How long the page takes from its load to its first frame in Chromium, against a page with one
// Qt label built the same way, each loaded afresh (nothing from the browser's cache), in turns,
// with its goal; and what a server sends of the page's files, gzipped.
//   node page-load.mjs SITE_FOLDER LABEL_FOLDER [RUNS]
// LABEL_FOLDER holds label-page.js and label-page.wasm; it is served with the site's page.
import { readFileSync, readdirSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launch } from './browser.mjs';

const [site, labelFolder, runsArgument] = process.argv.slice(2);
const runs = Number(runsArgument || 15);
const Types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript',
    '.wasm': 'application/wasm', '.png': 'image/png' };

// The site as it is at /figuras/, and the same page loading the label's program at /label/.
const page = readFileSync(join(site, 'index.html'), 'utf8');
const files = {};
for (const name of readdirSync(site).filter((name) => extname(name) in Types)) {
    files[`/figuras/${name}`] = readFileSync(join(site, name));
}
for (const name of readdirSync(site).filter((name) => name.endsWith('.png'))) {
    files[`/label/${name}`] = readFileSync(join(site, name));
}
files['/label/index.html'] = Buffer.from(page.replace('src="figuras.js"', 'src="label-page.js"'));
files['/label/label-page.js'] = readFileSync(join(labelFolder, 'label-page.js'));
files['/label/label-page.wasm'] = readFileSync(join(labelFolder, 'label-page.wasm'));
files['/figuras/'] = files['/figuras/index.html'];
files['/label/'] = files['/label/index.html'];
const server = createServer((request, response) => {
    const body = files[request.url];
    if (!body) {
        response.writeHead(404).end();
        return;
    }
    const type = Types[extname(request.url)] ?? Types['.html'];
    response.writeHead(200, { 'Content-Type': type, 'Cache-Control': 'no-store' }).end(body);
});
await new Promise((done) => server.listen(0, '127.0.0.1', done));
const address = `http://127.0.0.1:${server.address().port}`;

// The first frame is the first thing the toolkit draws into the page's canvas.
const RecordFirstDraw = () => {
    for (const context of [WebGLRenderingContext, WebGL2RenderingContext]) {
        for (const call of ['drawArrays', 'drawElements']) {
            const original = context.prototype[call];
            context.prototype[call] = function (...args) {
                window.firstFrame ??= performance.now();
                return original.apply(this, args);
            };
        }
    }
};

const browser = await launch();
async function firstFrame(path) {
    const context = await browser.createBrowserContext();
    const tab = await context.newPage();
    await tab.setCacheEnabled(false);
    await tab.setViewport({ width: 1280, height: 800 });
    await tab.evaluateOnNewDocument(RecordFirstDraw);
    await tab.goto(`${address}${path}`, { waitUntil: 'load' });
    await tab.waitForFunction(() => window.firstFrame !== undefined, { timeout: 60000 });
    const time = await tab.evaluate(() => window.firstFrame);
    await context.close();
    return time;
}

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
};
const times = { figuras: [], label: [] };
await firstFrame('/figuras/');
await firstFrame('/label/');
for (let run = 0; run < runs; run++) {
    times.figuras.push(await firstFrame('/figuras/'));
    times.label.push(await firstFrame('/label/'));
}
await browser.close();
server.close();

const ms = (value) => `${value.toFixed(0)} ms`;
const figuras = median(times.figuras), label = median(times.label);
console.log(`Page load to the first frame, median of ${runs}, from 127.0.0.1, nothing cached:`);
console.log(`  Figuras            ${ms(figuras)} (${ms(Math.min(...times.figuras))}–` +
    `${ms(Math.max(...times.figuras))})`);
console.log(`  one Qt label       ${ms(label)} (${ms(Math.min(...times.label))}–` +
    `${ms(Math.max(...times.label))})`);
const PageGoal = 1.1;
console.log(`  Figuras / label    ${(figuras / label).toFixed(2)}×  ` +
    `(at most ${PageGoal}×: ${figuras / label <= PageGoal ? 'met' : 'MISSED'})`);

let raw = 0, gzipped = 0;
console.log('What a server sends of the page, raw and gzipped:');
for (const [path, body] of Object.entries(files)) {
    if (path.startsWith('/figuras/') && !path.endsWith('/')) {
        const packed = gzipSync(body, { level: 9 }).length;
        raw += body.length;
        gzipped += packed;
        console.log(`  ${path.slice(9).padEnd(18)} ${String(body.length).padStart(9)} ` +
            `${String(packed).padStart(9)}`);
    }
}
console.log(`  ${'all'.padEnd(18)} ${String(raw).padStart(9)} ${String(gzipped).padStart(9)}` +
    ` (${(gzipped / 1048576).toFixed(2)} MiB gzipped; at most 5 MiB)`);
