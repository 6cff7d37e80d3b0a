// Figuras's page as a person uses it: where its controls are, what they type and click, and what
// the picture on the screen must be after each step.
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { Pixels, drawnPicture, sleep } from './browser.mjs';

export const Width = 640, Height = 480;
// Where a person clicks: the middle of a control, from the window's client area (the panel is at
// 6, 6 and the picture at 228, 6), in the page's pixels.
const Controls = {
    figureArrow: [191, 32], x1: [146, 80], y1: [146, 104], clear: [180, 308],
    apagaImagem: [52, 317], desenha: [118, 466],
    // the close button of the frame the toolkit draws, in the title bar above the client area
    close: [866, -15],
};
// Where the picture stands on a page of 1280 x 800 with the window where the program puts it,
// give or take the toolkit's frame: it is looked for around there.
const PictureNear = { x: 338, y: 178 };
const ReadoutColour = 0xffffe1, MarkerColour = 0xff00ff, LineColour = 0x00b000;
// Around the picture in a view, and the toolkit's screen where no window is.
const ViewBackground = 0xefefef, DesktopColour = 0x333333;

export class FigurasPage {
    constructor(page, ratio, renderReference, shots) {
        Object.assign(this, { page, ratio, renderReference, shots });
        mkdirSync(shots, { recursive: true });
    }

    async open(address) {
        await this.page.setViewport({ width: 1280, height: 800, deviceScaleFactor: this.ratio });
        await this.page.goto(address, { waitUntil: 'load' });
        await this.page.waitForSelector('#estado', { hidden: true, timeout: 30000 });
    }

    async screen() {
        return Pixels.fromPng(await this.page.screenshot({ type: 'png' }));
    }

    save(screen, name) {
        writeFileSync(join(this.shots, `${name}-at-${this.ratio}x.png`), screen.toPng());
    }

    // The picture as the routines draw the figures, each of its pixels as the screen shows it at
    // real size: a square of the page's device pixel ratio.
    drawn(...figures) {
        return drawnPicture(this.renderReference, ...figures).magnified(this.ratio);
    }

    // Where Expected is on Screen, its top-left within Reach page pixels of Near, or null.
    find(screen, expected, near, reach) {
        // Device pixel by device pixel: a picture centred below the room's line of text may
        // start half a point down.
        const r = this.ratio;
        for (let dy = -reach * r; dy <= reach * r; dy++) {
            for (let dx = -reach * r; dx <= reach * r; dx++) {
                const x = near.x * r + dx, y = near.y * r + dy;
                if (x >= 0 && y >= 0 && x + expected.width <= screen.width &&
                    y + expected.height <= screen.height &&
                    screen.differences(expected, x, y, undefined, 0) === 0) {
                    return { x: x / r, y: y / r };
                }
            }
        }
        return null;
    }

    // Finds the picture on the screen by what it must show, once, near where the window puts it.
    async locate(expected) {
        for (let attempt = 0; attempt < 50; attempt++) {
            this.origin = this.find(await this.screen(), expected, PictureNear, 24);
            if (this.origin) {
                return;
            }
            await sleep(100);
        }
        throw new Error('the picture is nowhere near where the window shows it');
    }

    // The picture in the view for a room, which stands in the middle of the page give or take
    // its window's frame: where it is, and the screen it was found on.
    async locateView(name, expected) {
        const { width, height } = this.page.viewport();
        const near = { x: Math.round((width - expected.width / this.ratio) / 2),
            y: Math.round((height - expected.height / this.ratio) / 2) };
        let screen;
        for (let attempt = 0; attempt < 50; attempt++) {
            screen = await this.screen();
            const at = this.find(screen, expected, near, 40);
            if (at) {
                this.save(screen, name);
                return { at, screen };
            }
            await sleep(100);
        }
        this.save(screen, `${name}-FAILED`);
        throw new Error(`${name}: the picture is nowhere in the middle of the page`);
    }

    // How many device pixels of the screen, outside the picture at At, are not the view's: none
    // when the view fills the page. The rows above the picture's top are left out: the line that
    // names the figure is there, over the window's own colour.
    besideTheView(screen, at) {
        const r = this.ratio;
        const inside = (x, y) => x >= at.x * r && x < (at.x + Width) * r && y >= at.y * r &&
            y < (at.y + Height) * r;
        let count = 0;
        for (let y = Math.round(at.y * r); y < screen.height; y++) {
            for (let x = 0; x < screen.width; x++) {
                count += !inside(x, y) && screen.at(x, y) !== ViewBackground;
            }
        }
        return count;
    }

    static desktopShows(screen) {
        return screen.at(0, 0) === DesktopColour && screen.at(screen.width - 1, screen.height - 1) ===
            DesktopColour;
    }

    // A point of the window's client area, or of the picture, in the page's pixels.
    client(x, y) {
        return [this.origin.x - 228 + x, this.origin.y - 6 + y];
    }

    inPicture(column, row) {
        return [this.origin.x + column, this.origin.y + row];
    }

    async click(control, button = 'left') {
        const [x, y] = this.client(...Controls[control]);
        await this.page.mouse.click(x, y, { button });
        await sleep(50);
    }

    async key(...keys) {
        for (const key of keys) {
            const chord = key.split('+');
            for (const held of chord.slice(0, -1)) {
                await this.page.keyboard.down(held);
            }
            await this.page.keyboard.press(chord.at(-1));
            for (const held of chord.slice(0, -1).reverse()) {
                await this.page.keyboard.up(held);
            }
            await sleep(30);
        }
    }

    // Replaces the text of a field with what is typed, as a person does.
    async typeInto(field, text) {
        await this.click(field);
        await this.key('Control+a');
        await this.page.keyboard.type(text, { delay: 20 });
    }

    // The picture's part of a screen, in device pixels: the dialog's, or that at Origin.
    pictureOf(screen, origin = this.origin) {
        const r = this.ratio;
        return screen.crop(origin.x * r, origin.y * r, Width * r, Height * r);
    }

    // Waits until the picture on the screen is Expected, pixel for pixel, but for what Skip (from
    // the shown picture) leaves out; the screen is kept under the step's name. The dialog's
    // picture, or the one at Origin.
    async expectPicture(name, expected, skipFrom = () => () => false, origin = this.origin) {
        let differing = 'all';
        let screen;
        for (let attempt = 0; attempt < 50; attempt++) {
            screen = await this.screen();
            const shown = this.pictureOf(screen, origin);
            const skip = skipFrom(shown);
            if (skip) {
                differing = shown.differences(expected, 0, 0, skip);
                if (differing === 0) {
                    this.save(screen, name);
                    return shown;
                }
            }
            await sleep(100);
        }
        this.save(screen, `${name}-FAILED`);
        throw new Error(`${name}: the picture on the screen is not the one drawn ` +
            `(${differing} device pixels differ)`);
    }

    // During a replay: all but the readout's box, its frame included, which must be there, and
    // the marker around the step's pixel (none for null).
    static readoutAndMarker(ratio, marker) {
        return (shown) => {
            const box = shown.bounds(ReadoutColour);
            if (!box || box.right - box.left < 100 * ratio) {
                return null;
            }
            const reach = 6 * ratio;
            return (x, y) =>
                (x >= box.left - ratio && x <= box.right + ratio && y >= box.top - ratio &&
                    y <= box.bottom + ratio) ||
                (marker !== null && Math.abs(x - (marker[0] + 0.5) * ratio) <= reach + ratio &&
                    Math.abs(y - (marker[1] + 0.5) * ratio) <= reach + ratio);
        };
    }

    // During a replay in a view whose marker is sized by the view: all but the readout's box, if
    // any of it is on the picture, and the marker, as large as it is shown, which must be there.
    static readoutAndShownMarker(ratio) {
        const within = (box, x, y) => box !== null && x >= box.left - ratio &&
            x <= box.right + ratio && y >= box.top - ratio && y <= box.bottom + ratio;
        return (shown) => {
            const readout = shown.bounds(ReadoutColour), marker = shown.bounds(MarkerColour);
            return marker && ((x, y) => within(readout, x, y) || within(marker, x, y));
        };
    }

    // The picture once it has stayed the same for a second.
    async steady() {
        let before = this.pictureOf(await this.screen());
        for (let attempt = 0; attempt < 20; attempt++) {
            await sleep(1000);
            const now = this.pictureOf(await this.screen());
            if (now.differences(before, 0, 0, undefined, 0) === 0) {
                return now;
            }
            before = now;
        }
        throw new Error('the picture never stays the same');
    }

    static count(shown, what) {
        return shown.count({ readout: ReadoutColour, marker: MarkerColour, line: LineColour }[what]);
    }
}
