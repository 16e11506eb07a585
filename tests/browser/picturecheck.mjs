// Opens the pages that browser_writepicturepages makes with Quillet's own code in headless
// Chromium, from disk as a user opens them, and checks that each shows its picture: the
// picture loads (naturalWidth > 0) and is the file the page was made for, whatever its
// name holds.
// Usage: node picturecheck.mjs <browser_writepicturepages>
// Exits 0 when every picture loads, 1 when one does not, 77 when there is no Chromium.

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { isDeepStrictEqual } from 'node:util';

import { BROWSER_ARGS, chromiumOrSkip, loadPlaywright } from './chromium.mjs';

async function main() {
    const writer = process.argv[2];
    if (!writer) {
        console.error('usage: node picturecheck.mjs <browser_writepicturepages>');
        process.exit(2);
    }
    const chromiumPath = chromiumOrSkip();
    const { chromium } = await loadPlaywright();

    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quillet-pictures-'));
    const failures = [];
    let browser;
    try {
        execFileSync(writer, [dir], { stdio: 'inherit' });
        const { pages } = JSON.parse(fs.readFileSync(path.join(dir, 'cases.json'), 'utf8'));
        browser = await chromium.launch({
            executablePath: chromiumPath, headless: true, args: BROWSER_ARGS });
        const tab = await browser.newPage();
        // A local page loads at once; a wait that fails should not hold the run for long.
        tab.setDefaultTimeout(5000);
        for (const c of pages) {
            await tab.goto(pathToFileURL(path.join(dir, c.page)).href);
            const shown = await tab.evaluate(() => {
                const img = document.querySelector('img');
                return { width: img.naturalWidth, source: img.currentSrc };
            });
            // The path as the browser asks for the file: a "%2F" there is no folder.
            const actual = {
                loaded: shown.width > 0,
                file: shown.source.startsWith('file:')
                    ? decodeURIComponent(new URL(shown.source).pathname) : shown.source,
            };
            const expected = { loaded: true, file: path.join(dir, c.picture) };
            if (!isDeepStrictEqual(actual, expected))
                failures.push(`${c.name}:\n    expected ${JSON.stringify(expected)}`
                    + `\n    actual   ${JSON.stringify(actual)}`);
        }
        console.log(`${pages.length} pages opened`);
    } finally {
        await browser?.close();
        fs.rmSync(dir, { recursive: true, force: true });
    }

    if (failures.length > 0) {
        console.error(`${failures.length} picture(s) did not load:\n${failures.join('\n')}`);
        process.exit(1);
    }
    console.log('every page shows its picture, whatever the picture is named');
}

await main();
