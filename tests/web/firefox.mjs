// The page's tests' Firefox (Debian's firefox-esr, or the one in $FIGURAS_FIREFOX), driven through
// WebDriver BiDi. It draws WebGL only with a display, so it runs on the X display in $DISPLAY (an
// Xvfb of the test's own), in a fresh profile that reaches nothing but the page. Firefox asks a
// person before a page reads the clipboard, so what a copy put there is read as another program
// pastes it, from the display's clipboard; downloads go to a folder of the test's own.
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import puppeteer from 'puppeteer-core';
import { findProgram } from './browser.mjs';

// Nothing but the page: this machine's network is closed, and a browser that looks for updates,
// remote settings or a captive portal waits on it. (Puppeteer's own profile already turns off
// updates, reports, safe browsing and the first-run pages.)
const Preferences = {
    'app.update.auto': false,
    'app.update.enabled': false,
    'browser.aboutwelcome.enabled': false,
    'browser.discovery.enabled': false,
    'browser.newtabpage.activity-stream.feeds.section.topstories': false,
    'browser.newtabpage.activity-stream.feeds.telemetry': false,
    'browser.newtabpage.activity-stream.telemetry': false,
    'browser.ping-centre.telemetry': false,
    'browser.region.network.url': '',
    'browser.region.update.enabled': false,
    'browser.safebrowsing.provider.google4.updateURL': '',
    'browser.safebrowsing.provider.mozilla.updateURL': '',
    'browser.topsites.contile.enabled': false,
    'captivedetect.canonicalURL': '',
    'extensions.blocklist.enabled': false,
    'messaging-system.rsexperimentloader.enabled': false,
    'network.captive-portal-service.enabled': false,
    'network.connectivity-service.enabled': false,
    'network.dns.disablePrefetch': true,
    'network.prefetch-next': false,
    'services.settings.server': 'data:,',
    'toolkit.telemetry.enabled': false,
    'toolkit.telemetry.server': 'data:,',
    'toolkit.telemetry.unified': false,
    // Full screen at once, with no warning over the page.
    'full-screen-api.transition-duration.enter': '0 0',
    'full-screen-api.transition-duration.leave': '0 0',
    'full-screen-api.warning.timeout': 0,
    // Each save straight into the folder the test gives, as a person who saves there.
    'browser.download.always_ask_before_handling_new_types': false,
    'browser.download.manager.addToRecentDocs': false,
    'browser.download.panel.shown': true,
};

export class Firefox {
    static async launch() {
        if (!process.env.DISPLAY) {
            throw new Error('Firefox draws WebGL only on a display: run it on an Xvfb (run.sh does)');
        }
        const driven = new Firefox();
        driven.browser = await puppeteer.launch({
            browser: 'firefox',
            executablePath: findProgram('Firefox', 'FIGURAS_FIREFOX', ['firefox-esr', 'firefox'],
                'firefox-esr'),
            headless: false,
            extraPrefsFirefox: Preferences,
        });
        return driven;
    }

    // Firefox opens its downloads panel at each download, over the page.
    showsDownloadsPanel = true;

    // A page full screen is as large as the display; WebDriver BiDi's viewport then waits for a
    // size Firefox never gives it.
    resizesFullScreen = false;

    // Escape leaves the full screen, Firefox's own key there.
    keepsEscapeInFullScreen = true;

    newPage() {
        return this.browser.newPage();
    }

    close() {
        return this.browser.close();
    }

    // A key pressed as a person presses it, to whatever has the keys: the page, or a panel of
    // Firefox's own over it.
    async press(key) {
        execFileSync('xdotool', ['key', key]);
    }

    // Nothing to allow: a page may write to the clipboard at a person's click or key.
    async allowClipboard() {}

    // Leaves a text of its own there, so that a copy that puts nothing is seen: xclip holds it
    // until another program (Firefox) takes the clipboard, or the display ends.
    async clearClipboard() {
        const holder = spawn('xclip', ['-selection', 'clipboard', '-i'], {
            stdio: ['pipe', 'ignore', 'ignore'],
        });
        holder.stdin.end('(nada copiado)');
        await new Promise((done) => holder.on('exit', done));
    }

    // What the display's clipboard holds of Type ('image/png' as its bytes, 'text/plain' as a
    // string), as a program pastes it, or null when it holds nothing of that type.
    async copied(page, type) {
        const read = (target) => execFileSync('xclip',
            ['-o', '-selection', 'clipboard', '-t', target], { timeout: 5000, maxBuffer: 1 << 28 });
        const targets = read('TARGETS').toString().split('\n');
        const target = type === 'text/plain' ? 'UTF8_STRING' : type;
        if (!targets.includes(target)) {
            return null;
        }
        const bytes = read(target);
        return type === 'text/plain' ? bytes.toString('utf8') : bytes;
    }

    // Downloads into a folder of the test's own, through WebDriver BiDi: Downloaded(Act) is what
    // Act downloaded, the name the page gave it and its bytes.
    async downloads() {
        const folder = mkdtempSync(join(tmpdir(), 'figuras-saved-'));
        const connection = this.browser.connection;
        const named = new Map(), finished = [];
        const began = (download) => named.set(download.url, download.suggestedFilename);
        const ended = (download) => {
            if (download.status === 'complete') {
                finished.push(download);
            }
        };
        connection.on('browsingContext.downloadWillBegin', began);
        connection.on('browsingContext.downloadEnd', ended);
        const { result: { subscription } } = await connection.send('session.subscribe', {
            events: ['browsingContext.downloadWillBegin', 'browsingContext.downloadEnd'],
        });
        await connection.send('browser.setDownloadBehavior',
            { downloadBehavior: { type: 'allowed', destinationFolder: folder } });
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
                // Firefox names a file after one already there anew ("figuras(1).png"): each is
                // read and gone before the next.
                const download = finished.at(-1);
                const bytes = readFileSync(download.filepath);
                rmSync(download.filepath);
                return { name: named.get(download.url), bytes };
            },
            async stop() {
                await connection.send('browser.setDownloadBehavior', { downloadBehavior: null });
                await connection.send('session.unsubscribe', { subscriptions: [subscription] });
                connection.off('browsingContext.downloadWillBegin', began);
                connection.off('browsingContext.downloadEnd', ended);
                rmSync(folder, { recursive: true });
            },
        };
    }
}
