// The page, as it is shipped, in Chromium or in Firefox ($FIGURAS_BROWSER), used as a person would:
// typing into its fields, pressing Enter, clicking its buttons, turning the wheel over the picture,
// replaying a command with the keys and checking its sides, copying to the clipboard, saving to
// files (downloads), at the page's device pixel ratios 1 and 2. After each step the picture on the
// screen is compared, pixel for pixel, with what the figures' routines draw.
//   FIGURAS_BROWSER=chromium|firefox FIGURAS_WEB_ZIP=... FIGURAS_SERVE=scripts/serve-web.sh
//   FIGURAS_RENDER_REFERENCE=... FIGURAS_SHOTS=... node --test page.test.mjs
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { Pixels, drawnPicture, serve, sleep, watchErrors } from './browser.mjs';
import { Chromium } from './chromium.mjs';
import { FigurasPage } from './figuras-page.mjs';
import { Firefox } from './firefox.mjs';

const { FIGURAS_WEB_ZIP: zip, FIGURAS_SERVE: serveScript,
    FIGURAS_RENDER_REFERENCE: renderReference, FIGURAS_SHOTS: shots } = process.env;
const Browser = { chromium: Chromium, firefox: Firefox }[process.env.FIGURAS_BROWSER ?? 'chromium'];
const Rectangle = ['rectangle', 50, 30, 500, 400];
const Parallelogram = ['parallelogram', 120, 30, 500, 400, 300];
// The face of a message box, as the toolkit paints it on the page.
const BoxColour = 0xefefef;

let site, browser;
before(async () => {
    site = await serve(serveScript, zip);
    browser = await Browser.launch();
});
after(async () => {
    await browser?.close();
    site?.stop();
});

for (const ratio of [1, 2]) {
    describe(`in ${Browser.name} at a device pixel ratio of ${ratio}`, () => {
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
                        window.keysTaken.push((key.ctrlKey ? 'Control+' : '') +
                            (key.shiftKey ? 'Shift+' : '') + key.key);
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
            // The keyboard is still in Y1, which holds 30: while the replay shows, what would
            // write into the field is kept from it.
            await page.keyboard.type('5.a', { delay: 20 });
            await figuras.key('Backspace', 'Delete', 'Backspace');
            await page.mouse.move(...figuras.client(146, 80));
            await figuras.key('Escape');
            await figuras.expectPicture('14-replay-ended', figuras.drawn(Parallelogram));
            // Enter draws the same points again: no digit went in, none went out.
            await figuras.key('Enter');
            await figuras.expectPicture('14-drawn-after-the-replay', figuras.drawn(Parallelogram));
            assert.ok((await page.evaluate(() => window.keysTaken)).includes('F5'),
                'F5 went on to the browser');
        });

        it('copies the picture, the view and the steps from its menu to the clipboard', async () => {
            await browser.allowClipboard(site.address);
            // The picture's menu, with the right button over the picture, an item chosen with the
            // keys by its place from the menu's end; then what the clipboard holds of Type.
            const copy = async (fromTheEnd, type) => {
                await browser.clearClipboard(page);
                await page.mouse.click(...figuras.inPicture(320, 240), { button: 'right' });
                await sleep(300);
                await figuras.key(...Array(fromTheEnd).fill('ArrowUp'), 'Enter');
                await sleep(300);
                const copied = await browser.copied(page, type);
                assert.notEqual(copied, null, `nothing of ${type} on the clipboard`);
                return type === 'image/png' ? Pixels.fromPng(copied) : copied;
            };
            const drawn = figuras.drawn(Parallelogram);
            // "Copiar imagem": the picture as it is, 640 x 480, whatever the screen's density.
            const picture = await copy(3, 'image/png');
            assert.deepEqual([picture.width, picture.height], [640, 480]);
            assert.equal(picture.differences(drawnPicture(renderReference, Parallelogram)), 0,
                'the copied picture is not the picture');
            // "Copiar vista": the view as the screen shows it, in its device pixels.
            const view = await copy(4, 'image/png');
            assert.deepEqual([view.width, view.height], [640 * ratio, 480 * ratio]);
            assert.equal(view.differences(drawn), 0, 'the copied view is not the view');
            // "Copiar os passos": the last command's steps as a table, the clear first.
            const steps = (await copy(1, 'text/plain')).split('\n');
            assert.equal(steps[0],
                'passo\toperação\tX\tY\tcoluna\tlinha\tcor\tlado\tdecisão\tconfere\tDx\tDy\tconta');
            // The clear is of no side; the base's first pixel is on its ideal line.
            assert.equal(steps[1], '1\tlimpa\t0\t479\t0\t0\tbranco\t\t\t\t\t\t');
            assert.match(steps[2], /^2\tpixel\t120\t30\t120\t449\tazul\tbase\t[^\t]*\tsim(\t[^\t]*){3}$/);
        });

        it('checks the last command\'s sides in a box with F6, which the browser does not get', async () => {
            await page.mouse.move(...figuras.client(146, 80));
            await figuras.key('F6');
            const drawn = figuras.drawn(Parallelogram);
            const box = await figuras.expectPicture('15-check-the-sides', drawn, overTheBox);
            assert.ok(box.count(BoxColour) > 10000 * ratio * ratio, 'no message box over the picture');
            // While it is up, the window takes no command: "Limpa" would clear the picture. The
            // box is seen still up after the click before Enter goes to it: a key pressed while the
            // platform still handles the click on the window behind may be lost.
            await figuras.click('clear');
            await sleep(300);
            assert.ok(figuras.pictureOf(await figuras.screen()).count(BoxColour) > 10000 * ratio * ratio,
                'the message box went away at a click on the window');
            await figuras.key('Enter');
            await figuras.expectPicture('16-sides-checked', drawn);
            assert.ok((await page.evaluate(() => window.keysTaken)).includes('F6'),
                'F6 went on to the browser');
        });

        it('saves the picture, the view and the steps as downloads of their names, Ctrl+S from a field too', async () => {
            // What the browser downloads goes to a folder of the test's own, one file each time.
            const downloads = await browser.downloads();
            const downloaded = async (act) => {
                const file = await downloads.downloaded(act);
                assert.ok(file, 'nothing was downloaded, or more than one file');
                return file;
            };
            // Firefox shows its downloads panel at each save, which takes the keys from the page
            // until the person presses Escape (or clicks the page); Chromium shows none.
            const hasTheKeys = () => page.evaluate(() => document.hasFocus());
            const panelClosed = async () => {
                if (browser.showsDownloadsPanel) {
                    assert.equal(await hasTheKeys(), false, 'no downloads panel took the keys');
                    await browser.press('Escape');
                    for (let i = 0; i < 20 && !await hasTheKeys(); i++) {
                        await sleep(100);
                    }
                }
                assert.equal(await hasTheKeys(), true, 'the page has not the keys after a save');
            };
            // An item of the picture's menu, by its place from the menu's end.
            const item = async (fromTheEnd) => {
                await page.mouse.click(...figuras.inPicture(320, 240), { button: 'right' });
                await sleep(300);
                await figuras.key(...Array(fromTheEnd).fill('ArrowUp'), 'Enter');
            };
            try {
                const picture = drawnPicture(renderReference, Parallelogram);
                // "Guardar imagem": the picture as it is, 640 x 480, whatever the screen's density.
                const image = await downloaded(() => item(7));
                assert.equal(image.name, 'figuras.png');
                const saved = Pixels.fromPng(image.bytes);
                assert.deepEqual([saved.width, saved.height], [640, 480]);
                assert.equal(saved.differences(picture), 0, 'the saved picture is not the picture');
                await panelClosed();
                // "Guardar vista": the view as the screen shows it, in its device pixels.
                const view = await downloaded(() => item(6));
                assert.equal(view.name, 'figuras-vista.png');
                const shown = Pixels.fromPng(view.bytes);
                assert.deepEqual([shown.width, shown.height], [640 * ratio, 480 * ratio]);
                assert.equal(shown.differences(figuras.drawn(Parallelogram)), 0,
                    'the saved view is not the view');
                // "Guardar os passos": the table "Copiar os passos" copies, byte for byte, in UTF-8
                // with no byte-order mark.
                const steps = await downloaded(() => item(5));
                assert.equal(steps.name, 'figuras-passos.tsv');
                await browser.clearClipboard(page);
                await item(1);
                await sleep(300);
                const copied = await browser.copied(page, 'text/plain');
                assert.deepEqual(steps.bytes, Buffer.from(copied, 'utf8'));
                assert.equal(steps.bytes.toString('utf8').split('\n')[0],
                    'passo\toperação\tX\tY\tcoluna\tlinha\tcor\tlado\tdecisão\tconfere\tDx\tDy\tconta');
                // Ctrl+S with the keys in a field: the picture, and the browser saves no page.
                await figuras.click('x1');
                const again = await downloaded(() => figuras.key('Control+s'));
                assert.equal(again.name, 'figuras.png');
                assert.equal(Pixels.fromPng(again.bytes).differences(picture), 0);
                assert.ok((await page.evaluate(() => window.keysTaken)).includes('Control+s'),
                    'Ctrl+S went on to the browser');
                await panelClosed();
                await figuras.expectPicture('16-after-the-saves', figuras.drawn(Parallelogram));
            } finally {
                // The panel of a save that failed a check closed too, for the tests after it.
                if (browser.showsDownloadsPanel && !await hasTheKeys()) {
                    await browser.press('Escape');
                }
                await downloads.stop();
            }
        });

        it('holds the replay\'s last step until Escape, keeping the keys from the fields', async () => {
            const drawn = figuras.drawn(Parallelogram);
            // The keys in X1, its 120 selected: a space typed there would take its place.
            await figuras.click('x1');
            await figuras.key('Control+a');
            await page.mouse.move(...figuras.inPicture(320, 240));
            await figuras.key('F5', 'End');
            // Off the picture, the pointer has no readout of its own: one shown is the replay's.
            await page.mouse.move(...figuras.client(146, 80));
            // Past the while the last step is shown for.
            await sleep(2000);
            await figuras.key(' ');
            await sleep(300);
            await figuras.expectPicture('17-replay-holds-its-end', drawn,
                FigurasPage.readoutAndMarker(ratio, [500, 80]));
            await figuras.key('Escape');
            await figuras.expectPicture('18-held-end-left', drawn);
            // X1 still says 120: Enter draws the same figure, with no box for a blank field.
            await figuras.key('Enter');
            await sleep(300);
            await figuras.expectPicture('19-x1-as-it-was', drawn);
        });

        it('asks each decision in the replay of Shift+F5, and goes on at the answer', async () => {
            const drawn = figuras.drawn(Parallelogram);
            const blue = 0x0000ff;
            // The figure's pixels as far as the replay has come.
            const partWay = (shown) => {
                const aside = FigurasPage.readoutAndShownMarker(ratio)(shown);
                return aside && ((x, y) => aside(x, y) || shown.at(x, y) === 0xffffff);
            };
            await figuras.click('x1');
            await figuras.key('Control+a');
            await page.mouse.move(...figuras.inPicture(320, 240));
            await figuras.key('Shift+F5');
            // It goes on by itself to the first decision, and waits there.
            await figuras.steady();
            const asking = await figuras.expectPicture('20-guess-asks', drawn, partWay);
            const shownBlue = asking.count(blue), allBlue = drawn.count(blue);
            assert.ok(shownBlue > 0 && shownBlue < allBlue,
                `the replay waits with ${shownBlue} of the figure's ${allBlue} pixels shown`);
            // The answer's key: the replay says whether it was right, on a line of its own, and
            // goes on a step.
            await figuras.key('1');
            await sleep(300);
            const answered = await figuras.expectPicture('21-guess-answered', drawn, partWay);
            // At the first question a line says the pixels still to come are hidden; at the
            // answer the verdict takes its place.
            const before = asking.bounds(0xffffe1), after = answered.bounds(0xffffe1);
            assert.ok(after.bottom - after.top >= before.bottom - before.top,
                'no verdict under the question');
            assert.notDeepEqual(answered.bounds(0xff00ff), asking.bounds(0xff00ff),
                'the replay stayed on the question answered');
            await page.mouse.move(...figuras.client(146, 80));
            await figuras.key('Escape');
            await figuras.expectPicture('22-guessing-ended', drawn);
            // The digit was the replay's: X1 still says 120.
            await figuras.key('Enter');
            await sleep(300);
            await figuras.expectPicture('23-x1-still-as-it-was', drawn);
            assert.ok((await page.evaluate(() => window.keysTaken)).includes('Shift+F5'),
                'Shift+F5 went on to the browser');
        });

        it('undoes and redoes with the keys in a field, which the browser does not get', async () => {
            const drawn = figuras.drawn(Parallelogram);
            await figuras.click('clear');
            await figuras.expectPicture('undo-1-cleared', figuras.drawn());
            await figuras.click('x1');
            await figuras.key('Control+z');
            await figuras.expectPicture('undo-2-clear-undone', drawn);
            await figuras.key('Control+Shift+Z');
            await figuras.expectPicture('undo-3-clear-redone', figuras.drawn());
            await figuras.key('Control+z');
            await figuras.expectPicture('undo-4-undone-again', drawn);
            await figuras.key('Control+y');
            await figuras.expectPicture('undo-5-redone-with-y', figuras.drawn());
            await figuras.key('Control+z');
            await figuras.expectPicture('undo-6-undone-once-more', drawn);
            const taken = await page.evaluate(() => window.keysTaken);
            for (const key of ['Control+z', 'Control+Shift+Z', 'Control+y']) {
                assert.ok(taken.includes(key), `${key} went on to the browser`);
            }
        });

        it('shows the picture in a window of its own with F11, full screen with the page', async (test) => {
            const drawn = figuras.drawn(Parallelogram);
            // Its readout stands where the view has room for it, on the picture or beside it.
            const replayed = FigurasPage.readoutAndShownMarker(ratio);
            const readoutShows = (screen) =>
                FigurasPage.count(screen, 'readout') > 5000 * ratio * ratio;
            // What the page asks the browser for; the browser still does it.
            await page.evaluate(() => {
                window.fullScreenAsked = [];
                const page = document.documentElement;
                const enter = page.requestFullscreen.bind(page);
                page.requestFullscreen = (...options) => {
                    window.fullScreenAsked.push('enter');
                    return enter(...options);
                };
                const leave = document.exitFullscreen.bind(document);
                document.exitFullscreen = () => {
                    window.fullScreenAsked.push('leave');
                    return leave();
                };
                // and what the browser refuses
                document.addEventListener('fullscreenerror',
                    () => window.fullScreenAsked.push('refused'));
            });
            const asked = () => page.evaluate(() => [window.fullScreenAsked,
                document.fullscreenElement === document.documentElement]);
            // Firefox goes full screen, or leaves it, a moment later: once the window manager has
            // done it.
            const askedBy = async (expected, message) => {
                for (let attempt = 0; attempt < 30; attempt++) {
                    try {
                        assert.deepEqual(await asked(), expected);
                        return;
                    } catch {
                        await sleep(100);
                    }
                }
                assert.deepEqual(await asked(), expected, message);
            };
            await page.mouse.move(...figuras.client(146, 80));
            await figuras.key('F11');
            // A second window, over the dialog, framed, with the page's desktop around it.
            const framed = await figuras.locateView('24-projector', drawn);
            assert.ok(FigurasPage.desktopShows(framed.screen), 'the window covers the whole page as it opens');
            assert.ok(figuras.besideTheView(framed.screen, framed.at) > 0, 'the window has no frame');
            assert.ok((await page.evaluate(() => window.keysTaken)).includes('F11'),
                'F11 went on to the browser');
            assert.deepEqual(await asked(), [[], false], 'full screen before it was asked for');
            // The wheel in and out again over its picture: the person chose its factor, the
            // real size, which full screen then keeps rather than fitting the figure anew.
            await page.mouse.move(framed.at.x + 320, framed.at.y + 240);
            await page.mouse.wheel({ deltaY: -100 });
            await sleep(200);
            await page.mouse.wheel({ deltaY: 100 });
            await sleep(200);
            await page.mouse.move(...figuras.client(146, 80));
            await figuras.locateView('24-projector-at-the-real-size-again', drawn);
            // F11 in it: the page goes full screen, and the window fills it.
            await figuras.key('F11');
            const full = await figuras.locateView('25-projector-full-screen', drawn);
            assert.equal(figuras.besideTheView(full.screen, full.at), 0,
                'the window does not fill the page');
            await askedBy([['enter'], true]);
            // A larger screen, as a projector's: the window follows the page's new size. Firefox
            // gives a page full screen the display's own size, which its driver cannot change.
            let shown = full;
            if (browser.resizesFullScreen) {
                await page.setViewport({ width: 1600, height: 1000, deviceScaleFactor: ratio });
                shown = await figuras.locateView('26-projector-on-a-larger-screen', drawn);
                assert.equal(figuras.besideTheView(shown.screen, shown.at), 0,
                    'the window does not fill the larger page');
            } else {
                test.diagnostic(`${Browser.name}: no larger screen while full screen`);
            }
            // The replay's keys work in it; Escape leaves the full screen first, the replay on.
            await figuras.key('F5', 'End');
            await figuras.expectPicture('27-projector-replays', drawn, replayed, shown.at);
            assert.ok(readoutShows(await figuras.screen()), 'no readout in the window');
            await figuras.key('Escape');
            if (browser.resizesFullScreen) {
                await page.setViewport({ width: 1280, height: 800, deviceScaleFactor: ratio });
            }
            // Firefox keeps Escape for itself while the page is full screen, as browsers do for
            // a person; headless Chromium gives it to the page, which leaves the full screen.
            await askedBy([browser.keepsEscapeInFullScreen ? ['enter'] : ['enter', 'leave'], false]);
            await figuras.expectPicture('28-projector-framed-again', drawn, replayed,
                framed.at);
            assert.ok(readoutShows(await figuras.screen()), 'Escape ended the replay too');
            await figuras.key('Escape');
            await figuras.expectPicture('29-projector-replay-ended', drawn, undefined, framed.at);
            assert.ok(FigurasPage.desktopShows(await figuras.screen()),
                'the window still fills the page');
            // Full screen again, left the browser's own way (its Escape, which a page does not
            // get): the window leaves it too.
            await figuras.key('F11');
            const again = await figuras.locateView('30-projector-full-screen-again', drawn);
            assert.equal(figuras.besideTheView(again.screen, again.at), 0,
                'the window does not fill the page again');
            await page.evaluate(() => document.exitFullscreen());
            await figuras.expectPicture('31-projector-left-by-the-browser', drawn, undefined,
                framed.at);
            assert.ok(FigurasPage.desktopShows(await figuras.screen()),
                'the window fills the page the browser left full screen');
            // The dialog in front again, by the edge of it the window leaves.
            await page.mouse.click(...figuras.client(8, 200));
            await sleep(300);
            await figuras.expectPicture('32-dialog-in-front', drawn);
        });

        it('ends when its window is closed, with the window of its picture, and says so', async () => {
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
