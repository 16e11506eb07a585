// Runs axe-core's area-alt rule (a linked area needs a text alternative) in headless
// Chromium on the HTML5 pages that browser_writealtpages makes with Quillet's page writer,
// and compares the areas it finds wanting with those the map check reports as area-alt,
// page by page, from alt.json. The writer names every linked area (its description, its
// reference, its coordinates or "default"), so both should find none; a page the check is
// silent about must pass axe too.
// Usage: node altcheck.mjs <browser_writealtpages>
// Exits 0 when both agree on every page, 1 when they do not, 77 when there is no Chromium.

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { BROWSER_ARGS, chromiumOrSkip, loadPlaywright } from './chromium.mjs';

function axeSource() {
    try {
        return fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
    } catch {
        console.error('axe-core is not installed: run `npm ci` in tests/browser '
            + '(`make test` does it).');
        process.exit(1);
    }
}

async function main() {
    const writer = process.argv[2];
    if (!writer) {
        console.error('usage: node altcheck.mjs <browser_writealtpages>');
        process.exit(2);
    }
    const axe = axeSource();
    const chromiumPath = chromiumOrSkip();
    const { chromium } = await loadPlaywright();
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quillet-alt-'));
    const failures = [];
    let browser;
    let flagged = 0;
    try {
        execFileSync(writer, [dir], { stdio: 'inherit' });
        const expected = JSON.parse(fs.readFileSync(path.join(dir, 'alt.json'), 'utf8'));
        browser = await chromium.launch({
            executablePath: chromiumPath, headless: true, args: BROWSER_ARGS });
        for (const [page, areas] of Object.entries(expected)) {
            const tab = await browser.newPage();
            tab.setDefaultTimeout(5000);
            await tab.goto(pathToFileURL(path.join(dir, page)).href);
            await tab.addScriptTag({ content: axe });
            // The numbers, from 1 in the map's order, of the areas area-alt finds wanting.
            const found = await tab.evaluate(async () => {
                const results = await window.axe.run(document, {
                    runOnly: { type: 'rule', values: ['area-alt'] } });
                const all = [...document.querySelectorAll('map area')];
                return results.violations.flatMap((v) => v.nodes)
                    .map((node) => all.indexOf(document.querySelector(node.target[0])) + 1)
                    .sort((a, b) => a - b);
            });
            flagged += found.length;
            if (JSON.stringify(found) !== JSON.stringify(areas))
                failures.push(`${page}: axe-core's area-alt finds areas [${found}], `
                    + `the map check [${areas}]`);
            await tab.close();
        }
        if (Object.keys(expected).length === 0)
            failures.push('the writer wrote no page');
    } finally {
        await browser?.close();
        fs.rmSync(dir, { recursive: true, force: true });
    }
    for (const failure of failures)
        console.error(`FAIL: ${failure}`);
    if (failures.length > 0)
        process.exit(1);
    console.log(`area-alt: axe-core and the map check agree on every page (${flagged} areas wanting)`);
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
