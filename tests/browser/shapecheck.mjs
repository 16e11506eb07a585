// Opens the pages that browser_writeshapepages makes with Quillet's own page writers in
// headless Chromium and checks which area each point of the picture hits: the centre of a
// circle, a point in a concave polygon's notch (which the polygon must not take), a point
// in a rectangle past 999, at natural size and, on the page that scales, at half size.
// Usage: node shapecheck.mjs <browser_writeshapepages>
// Exits 0 when every point hits its area, 1 when one does not, 77 when there is no Chromium.

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { BROWSER_ARGS, chromiumOrSkip, loadPlaywright } from './chromium.mjs';

// The body's default margin on each side.
const BODY_MARGINS = 16;
const PICTURE_WIDTH = 1200;

// Picture points and the link each must reach; none where no area is.
const POINTS = [
    { what: 'the centre of the circle', x: 200, y: 200, href: 'circle.html' },
    { what: 'the corner of the circle\'s square', x: 290, y: 290, href: null },
    { what: 'an arm of the concave polygon', x: 550, y: 200, href: 'polygon.html' },
    { what: 'the polygon\'s notch, over the rectangle after it', x: 650, y: 200, href: 'notch.html' },
    { what: 'the polygon\'s notch above that rectangle', x: 650, y: 120, href: null },
    { what: 'the rectangle past 999', x: 1075, y: 600, href: 'beyond.html' },
];

const PAGES = [
    { page: 'classic.html', factor: 1 },
    { page: 'html5.html', factor: 1 },
    { page: 'scaled.html', factor: 1 },
    { page: 'scaled.html', factor: 0.5 },
];

async function main() {
    const writer = process.argv[2];
    if (!writer) {
        console.error('usage: node shapecheck.mjs <browser_writeshapepages>');
        process.exit(2);
    }
    const chromiumPath = chromiumOrSkip();
    const { chromium } = await loadPlaywright();
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quillet-shapes-'));
    const failures = [];
    let browser;
    try {
        execFileSync(writer, [dir], { stdio: 'inherit' });
        browser = await chromium.launch({
            executablePath: chromiumPath, headless: true, args: BROWSER_ARGS });
        for (const c of PAGES) {
            const tab = await browser.newPage({ viewport: {
                width: PICTURE_WIDTH * c.factor + BODY_MARGINS, height: 900 } });
            tab.setDefaultTimeout(5000);
            await tab.goto(pathToFileURL(path.join(dir, c.page)).href);
            // The scaling script has run once the picture is shown at its width.
            await tab.waitForFunction((factor) => {
                const img = document.querySelector('img');
                return img.complete && img.clientWidth === img.naturalWidth * factor;
            }, c.factor);
            await tab.evaluate(() => new Promise((resolve) =>
                requestAnimationFrame(() => requestAnimationFrame(resolve))));
            for (const p of POINTS) {
                const hit = await tab.evaluate(({ x, y, factor }) => {
                    const img = document.querySelector('img');
                    const box = img.getBoundingClientRect();
                    const element = document.elementFromPoint(
                        box.left + img.clientLeft + x * factor + 0.5 * factor,
                        box.top + img.clientTop + y * factor + 0.5 * factor);
                    return element.tagName === 'AREA' ? element.getAttribute('href') : null;
                }, { x: p.x, y: p.y, factor: c.factor });
                if (hit !== p.href)
                    failures.push(`${c.page} at ${c.factor} of its width, ${p.what}: `
                        + `expected ${p.href}, hit ${hit}`);
            }
            await tab.close();
        }
    } finally {
        await browser?.close();
        fs.rmSync(dir, { recursive: true, force: true });
    }
    if (failures.length > 0) {
        console.error(`${failures.length} shape check(s) failed:\n${failures.join('\n')}`);
        process.exit(1);
    }
    console.log('every shape takes the points it should in both pages');
}

await main();
