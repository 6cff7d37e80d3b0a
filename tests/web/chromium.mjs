// The page's tests' Chromium: headless, what the page puts on the clipboard read back through the
// page's own clipboard, which Chromium lets it read, and downloads through Chromium's own protocol.
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { launch } from './browser.mjs';

export class Chromium {
    static async launch() {
        const driven = new Chromium();
        driven.browser = await launch();
        return driven;
    }

    // Headless, it shows nothing of its own over the page.
    showsDownloadsPanel = false;

    // The page's size is the test's to give, full screen too.
    resizesFullScreen = true;

    // Headless, it gives the page Escape when the page is full screen.
    keepsEscapeInFullScreen = false;

    newPage() {
        return this.browser.newPage();
    }

    close() {
        return this.browser.close();
    }

    async allowClipboard(origin) {
        await this.browser.defaultBrowserContext().overridePermissions(origin,
            ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    }

    // Leaves a text of its own there, so that a copy that puts nothing is seen.
    async clearClipboard(page) {
        await page.evaluate(() => navigator.clipboard.writeText('(nada copiado)'));
    }

    // What the clipboard holds of Type ('image/png' as its bytes, 'text/plain' as a string), or
    // null when it holds nothing of that type.
    async copied(page, type) {
        const base64 = await page.evaluate(async (type) => {
            const [item] = await Promise.race([navigator.clipboard.read(),
                new Promise((_, fail) => setTimeout(() => fail(new Error('no clipboard')), 5000))]);
            if (!item.types.includes(type)) {
                return null;
            }
            const bytes = new Uint8Array(await (await item.getType(type)).arrayBuffer());
            let text = '';
            for (const byte of bytes) {
                text += String.fromCharCode(byte);
            }
            return btoa(text);
        }, type);
        if (base64 === null) {
            return null;
        }
        const bytes = Buffer.from(base64, 'base64');
        return type === 'text/plain' ? bytes.toString('utf8') : bytes;
    }

    // Downloads into a folder of the test's own, each file under its own id, with the name the
    // page gave it told apart: Downloaded(Act) is what Act downloaded, its name and its bytes.
    async downloads() {
        const folder = mkdtempSync(join(tmpdir(), 'figuras-saved-'));
        const session = await this.browser.target().createCDPSession();
        const named = new Map(), finished = [];
        session.on('Browser.downloadWillBegin', (download) =>
            named.set(download.guid, download.suggestedFilename));
        session.on('Browser.downloadProgress', (download) => {
            if (download.state === 'completed') {
                finished.push(download.guid);
            }
        });
        await session.send('Browser.setDownloadBehavior',
            { behavior: 'allowAndName', downloadPath: folder, eventsEnabled: true });
        return {
            async downloaded(act) {
                const before = finished.length;
                await act();
                for (let i = 0; i < 100 && finished.length === before; i++) {
                    await sleep(100);
                }
                if (finished.length !== before + 1) {
                    return null;
                }
                const guid = finished.at(-1);
                return { name: named.get(guid), bytes: readFileSync(join(folder, guid)) };
            },
            async stop() {
                await session.send('Browser.setDownloadBehavior', { behavior: 'default' });
                await session.detach();
                rmSync(folder, { recursive: true });
            },
        };
    }
}
