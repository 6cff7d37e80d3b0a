// The page, as it is shipped, in Chromium, used as a person would: typing into its fields,
// pressing Enter, clicking its buttons, turning the wheel over the picture, replaying a command
// with the keys and checking its sides, at the page's device pixel ratios 1 and 2. After each step
// the picture on the screen is compared, pixel for pixel, with what the figures' routines draw.
//   FIGURAS_WEB_ZIP=... FIGURAS_SERVE=scripts/serve-web.sh FIGURAS_RENDER_REFERENCE=...
//   FIGURAS_SHOTS=... node --test page.test.mjs
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { launch, serve, sleep, watchErrors } from './browser.mjs';
import { FigurasPage } from './figuras-page.mjs';

const { FIGURAS_WEB_ZIP: zip, FIGURAS_SERVE: serveScript,
    FIGURAS_RENDER_REFERENCE: renderReference, FIGURAS_SHOTS: shots } = process.env;
const Rectangle = ['rectangle', 50, 30, 500, 400];
const Parallelogram = ['parallelogram', 120, 30, 500, 400, 300];
// The face of a message box, as the toolkit paints it on the page.
const BoxColour = 0xefefef;

let site, browser;
before(async () => {
    site = await serve(serveScript, zip);
    browser = await launch();
});
after(async () => {
    await browser?.close();
    site?.stop();
});

for (const ratio of [1, 2]) {
    describe(`at a device pixel ratio of ${ratio}`, () => {
        let page, figuras, errors;
        // A message box stands over the picture: the picture shows all but it, its frame and its
        // title bar.
        const overTheBox = (shown) => {
            const covered = shown.bounds(BoxColour);
            return covered && covered.right - covered.left > 150 * ratio
                ? (x, y) => x >= covered.left - 6 * ratio && x <= covered.right + 6 * ratio &&
                    y >= covered.top - 30 * ratio && y <= covered.bottom + 6 * ratio
                : null;
        };
        before(async () => {
            page = await browser.newPage();
            errors = watchErrors(page);
            figuras = new FigurasPage(page, ratio, renderReference, shots);
        });
        after(() => page.close());

        it('opens with its name, its icon and a line of Portuguese while it loads', async () => {
            const html = await (await fetch(site.address)).text();
            assert.match(html, /<title>Figuras<\/title>/);
            assert.match(html, /<link rel="icon" type="image\/png" sizes="32x32" href="figuras-32.png">/);
            assert.match(html, /A carregar o Figuras…/);
            await figuras.open(site.address);
            assert.equal(await page.title(), 'Figuras');
            // Which keys the program took from the browser (whose own, for some, would reload the
            // page or zoom it).
            await page.evaluate(() => {
                window.keysTaken = [];
                window.addEventListener('keydown', (key) => {
                    if (key.defaultPrevented) {
                        window.keysTaken.push((key.ctrlKey ? 'Control+' : '') + key.key);
                    }
                });
            });
            await figuras.locate(figuras.drawn());
            await figuras.expectPicture('01-start', figuras.drawn());
        });

        it('draws the rectangle with Desenha, and over it with Enter in a field', async () => {
            await figuras.click('desenha');
            await figuras.expectPicture('02-desenha', figuras.drawn(Rectangle));
            await figuras.typeInto('x1', '120');
            await figuras.key('Enter');
            await figuras.expectPicture('03-enter-draws-over',
                figuras.drawn(Rectangle, ['rectangle', 120, 30, 500, 400]));
        });

        it('clears the picture and draws a parallelogram', async () => {
            await figuras.click('clear');
            await figuras.expectPicture('04-cleared', figuras.drawn());
            await figuras.click('figureArrow');
            await sleep(300);
            await figuras.key('ArrowDown', 'ArrowDown', 'ArrowDown', 'Enter');
            await sleep(300);
            await figuras.click('desenha');
            await figuras.expectPicture('05-parallelogram', figuras.drawn(Parallelogram));
        });

        it('says a text that is not a number in a box, and goes on once it is dismissed', async () => {
            // Under "Apaga Imagem" the picture is cleared before the text stops the command.
            await figuras.click('apagaImagem');
            // Tab goes from X1 to Y1, as the window's tab order says, and not out of the page.
            await figuras.click('x1');
            await figuras.key('Tab', 'Control+a');
            await page.keyboard.type('abc', { delay: 20 });
            await figuras.key('Enter');
            const cleared = figuras.drawn();
            const box = await figuras.expectPicture('06-conversion-error', cleared, overTheBox);
            assert.ok(box.count(BoxColour) > 10000 * ratio * ratio, 'no message box over the picture');
            // While it is up, the window takes no command.
            await figuras.click('desenha');
            await sleep(300);
            assert.ok(figuras.pictureOf(await figuras.screen()).count(BoxColour) > 10000 * ratio * ratio,
                'the message box went away at a click on the window');
            await figuras.key('Enter');
            await figuras.expectPicture('07-cleared-before-the-error', cleared);
            // The field has the keys again, as before the box.
            await figuras.key('Control+a');
            await page.keyboard.type('30', { delay: 20 });
            await figuras.key('Enter');
            await figuras.expectPicture('08-drawn-again', figuras.drawn(Parallelogram));
        });

        it('magnifies about the pointer with the wheel, and Ctrl+0 gives the real size', async () => {
            // Two notches over the parallelogram's left side where it crosses row 370: 4 times.
            await page.mouse.move(...figuras.inPicture(160, 370));
            await page.mouse.wheel({ deltaY: -100 });
            await sleep(100);
            await page.mouse.wheel({ deltaY: -100 });
            await sleep(300);
            const readout = FigurasPage.count(figuras.pictureOf(await figuras.screen()), 'readout');
            assert.ok(readout > 500 * ratio * ratio, `no readout over the zoomed picture (${readout})`);
            // The pointer leaves the picture, and the readout with it.
            await page.mouse.move(...figuras.client(146, 80));
            await figuras.expectPicture('09-zoomed-4x', figuras.drawn(Parallelogram)
                .magnified(4).crop(3 * 160 * ratio, 3 * 370 * ratio, 640 * ratio, 480 * ratio));
            await figuras.key('Control+0');
            await figuras.expectPicture('10-real-size-again', figuras.drawn(Parallelogram));
            assert.ok((await page.evaluate(() => window.keysTaken)).includes('Control+0'),
                'Ctrl+0 went on to the browser');
        });

        it('replays the last command with F5, step by step with its keys', async () => {
            const replayed = (marker) => FigurasPage.readoutAndMarker(ratio, marker);
            await page.mouse.move(...figuras.inPicture(320, 240));
            await figuras.key('F5', ' ', 'Home');
            // The first step is the clear of "Apaga Imagem".
            await figuras.expectPicture('11-replay-the-clear', figuras.drawn(), replayed(null));
            await figuras.key('ArrowRight');
            const first = figuras.drawn();
            for (let y = 0; y < ratio; y++) {
                for (let x = 0; x < ratio; x++) {
                    first.set(120 * ratio + x, 449 * ratio + y, 0x0000ff);
                }
            }
            const shown = await figuras.expectPicture('12-replay-the-first-pixel', first,
                replayed([120, 449]));
            assert.ok(FigurasPage.count(shown, 'marker') > 20 * ratio, 'the step is not marked');
            await figuras.key('End');
            await figuras.expectPicture('13-replay-the-last-step', figuras.drawn(Parallelogram),
                replayed([500, 80]));
            await page.mouse.move(...figuras.client(146, 80));
            await figuras.key('Escape');
            await figuras.expectPicture('14-replay-ended', figuras.drawn(Parallelogram));
            assert.ok((await page.evaluate(() => window.keysTaken)).includes('F5'),
                'F5 went on to the browser');
        });

        it('copies the picture, the view and the steps from its menu to the clipboard', async () => {
            await browser.defaultBrowserContext().overridePermissions(site.address,
                ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
            // The picture's menu, with the right button over the picture, an item chosen with the
            // keys by its place from the menu's end; then what the clipboard holds.
            const copy = async (fromTheEnd, type) => {
                await page.mouse.click(...figuras.inPicture(320, 240), { button: 'right' });
                await sleep(300);
                await figuras.key(...Array(fromTheEnd).fill('ArrowUp'), 'Enter');
                await sleep(300);
                return page.evaluate(async (type) => {
                    const [item] = await Promise.race([navigator.clipboard.read(),
                        new Promise((_, fail) => setTimeout(() => fail(new Error('no clipboard')), 5000))]);
                    const blob = await item.getType(type);
                    if (type === 'text/plain') {
                        return blob.text();
                    }
                    const image = await createImageBitmap(blob);
                    const canvas = new OffscreenCanvas(image.width, image.height);
                    const context = canvas.getContext('2d');
                    context.drawImage(image, 0, 0);
                    const { data } = context.getImageData(0, 0, image.width, image.height);
                    const rgb = [];
                    for (let i = 0; i < data.length; i += 4) {
                        rgb.push((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
                    }
                    return { width: image.width, height: image.height, rgb };
                }, type);
            };
            const differing = (copied, drawn, factor) => copied.rgb.filter((rgb, i) =>
                rgb !== drawn.at((i % copied.width) * factor, Math.floor(i / copied.width) * factor))
                .length;
            const drawn = figuras.drawn(Parallelogram);
            // "Copiar imagem": the picture as it is, 640 x 480, whatever the screen's density.
            const picture = await copy(3, 'image/png');
            assert.deepEqual([picture.width, picture.height], [640, 480]);
            assert.equal(differing(picture, drawn, ratio), 0, 'the copied picture is not the picture');
            // "Copiar vista": the view as the screen shows it, in its device pixels.
            const view = await copy(4, 'image/png');
            assert.deepEqual([view.width, view.height], [640 * ratio, 480 * ratio]);
            assert.equal(differing(view, drawn, 1), 0, 'the copied view is not the view');
            // "Copiar os passos": the last command's steps as a table, the clear first.
            const steps = (await copy(1, 'text/plain')).split('\n');
            assert.equal(steps[0],
                'passo\toperação\tX\tY\tcoluna\tlinha\tcor\tlado\tdecisão\tconfere');
            // The clear is of no side; the base's first pixel is on its ideal line.
            assert.equal(steps[1], '1\tlimpa\t0\t479\t0\t0\tbranco\t\t\t');
            assert.match(steps[2], /^2\tpixel\t120\t30\t120\t449\tazul\tbase\t[^\t]*\tsim$/);
        });

        it('checks the last command\'s sides in a box with F6, which the browser does not get', async () => {
            await page.mouse.move(...figuras.client(146, 80));
            await figuras.key('F6');
            const drawn = figuras.drawn(Parallelogram);
            const box = await figuras.expectPicture('15-check-the-sides', drawn, overTheBox);
            assert.ok(box.count(BoxColour) > 10000 * ratio * ratio, 'no message box over the picture');
            // While it is up, the window takes no command: "Limpa" would clear the picture.
            await figuras.click('clear');
            await figuras.key('Enter');
            await figuras.expectPicture('16-sides-checked', drawn);
            assert.ok((await page.evaluate(() => window.keysTaken)).includes('F6'),
                'F6 went on to the browser');
        });

        it('ends when its window is closed, and the page says so', async () => {
            await figuras.click('close');
            await page.waitForSelector('#estado', { visible: true, timeout: 5000 });
            assert.equal(await page.$eval('#mensagem', (line) => line.textContent),
                'O Figuras terminou. Recarregue a página para o abrir de novo.');
            assert.equal(await page.$eval('#ecra', (screen) => screen.hidden), true);
        });

        it('writes no error to the page\'s console', () => {
            assert.deepEqual(errors, []);
        });
    });
}
