// Opens the HTML5 pages that browser_writehtml5pages makes with Quillet's own code in
// headless Chromium and checks the map as a user meets it: the title of the area under the
// pointer, where a click on each area leads, that a click beside every area leads nowhere,
// and, on a page that scales, that all of this holds with the picture at half its natural
// width and again after the window has grown to the full width.
// Usage: node html5check.mjs <browser_writehtml5pages>
// Exits 0 when every check passes, 1 when one fails, 77 when there is no Chromium.

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { isDeepStrictEqual } from 'node:util';

import { BROWSER_ARGS, chromiumOrSkip, loadPlaywright } from './chromium.mjs';

// The body's default margin on each side: a viewport this much wider than the picture
// holds it at its natural width.
const BODY_MARGINS = 16;
const VIEWPORT_HEIGHT = 800;

const failures = [];

function expectEqual(actual, expected, what) {
    if (!isDeepStrictEqual(actual, expected))
        failures.push(`${what}:\n    expected ${JSON.stringify(expected)}`
            + `\n    actual   ${JSON.stringify(actual)}`);
}

function rectOf(coordinates) {
    const [left, top, right, bottom] = coordinates.split(',').map(Number);
    return { left, top, right, bottom };
}

// A point of the picture, in its own pixels, that lies in no rectangle of the map.
function pointOutside(rects, picture) {
    for (let y = 2; y < picture.height - 2; y += 4) {
        for (let x = 2; x < picture.width - 2; x += 4) {
            if (!rects.some((r) => x >= r.left && x <= r.right && y >= r.top && y <= r.bottom))
                return { x, y };
        }
    }
    throw new Error('every point of the picture lies in an area');
}

// Where the picture's content box starts in the viewport, and its shown width over its
// natural width.
function readPicture() {
    const img = document.querySelector('img');
    const box = img.getBoundingClientRect();
    return {
        left: box.left + img.clientLeft,
        top: box.top + img.clientTop,
        factor: img.clientWidth / img.naturalWidth,
        loaded: img.complete && img.naturalWidth > 0,
    };
}

// Resolves after the next frame has been drawn, when a resize has been handled.
function nextFrame() {
    return new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
}

async function openCase(page, url) {
    await page.goto(url);
    const picture = await page.evaluate(readPicture);
    // A point in picture pixels, in the viewport as the picture is shown.
    const at = ({ x, y }) => ({
        x: picture.left + x * picture.factor,
        y: picture.top + y * picture.factor,
    });
    return { picture, at };
}

// The destination, as the user typed it: the file in the pages' directory, then the query
// and fragment.
function expectDestination(url, area, dir, what) {
    const u = new URL(url);
    const reached = {
        file: decodeURIComponent(u.pathname),
        rest: decodeURIComponent(u.search + u.hash),
    };
    expectEqual(reached, { file: path.join(dir, area.file), rest: area.rest }, what);
}

async function checkAreas(page, c, url, dir, factor, picture) {
    const label = (what) => `${c.name}, picture at ${factor} of its width: ${what}`;
    const inMap = c.areas.filter((area) => area.inMap);
    let view = await openCase(page, url);
    expectEqual(view.picture.loaded, true, label('picture loaded'));
    expectEqual(view.picture.factor, factor, label('shown width over natural width'));
    expectEqual(await page.title(), c.title, label('title'));
    expectEqual(await page.evaluate(() => document.characterSet), 'UTF-8',
        label('character set of the page'));
    expectEqual(await page.evaluate(() => document.querySelectorAll('area').length),
        inMap.length, label('areas in the map'));

    for (const [i, area] of inMap.entries()) {
        const r = rectOf(area.coordinates);
        const centre = view.at({ x: (r.left + r.right) / 2, y: (r.top + r.bottom) / 2 });
        await page.mouse.move(centre.x, centre.y);
        const hit = await page.evaluate(({ x, y }) => {
            const element = document.elementFromPoint(x, y);
            return { tag: element.tagName.toLowerCase(), title: element.title };
        }, centre);
        const expected = { tag: 'area', title: area.name };
        expectEqual(hit, expected, label(`under the pointer on area ${i + 1}`));
        // A click beside the area would only wait for a navigation that never comes.
        if (!isDeepStrictEqual(hit, expected))
            continue;

        const what = label(`click on area ${i + 1}`);
        if (area.target) {
            const [popup] = await Promise.all([page.waitForEvent('popup'),
                page.mouse.click(centre.x, centre.y)]);
            await popup.waitForLoadState();
            expectDestination(popup.url(), area, dir, what);
            expectEqual(await popup.evaluate(() => window.name), area.target, `${what}: window`);
            await popup.close();
        } else {
            await Promise.all([page.waitForURL((u) => u.href !== url),
                page.mouse.click(centre.x, centre.y)]);
            expectDestination(page.url(), area, dir, what);
            view = await openCase(page, url);
        }
    }

    // A click beside every area starts no navigation; any that would are held back.
    const outside =
        view.at(pointOutside(inMap.map((area) => rectOf(area.coordinates)), picture));
    await page.evaluate(() => {
        window.quilletNavigations = [];
        navigation.addEventListener('navigate', (event) => {
            window.quilletNavigations.push(event.destination.url);
            event.preventDefault();
        });
    });
    await page.mouse.click(outside.x, outside.y);
    expectEqual(await page.evaluate(() => window.quilletNavigations), [],
        label('navigations after a click outside every area'));
}

// A scaling page follows the window: grown to the picture's full width, its map is the
// natural one again.
async function checkResize(page, c, url, picture) {
    await page.setViewportSize(
        { width: picture.width / 2 + BODY_MARGINS, height: VIEWPORT_HEIGHT });
    await page.goto(url);
    await page.setViewportSize({ width: picture.width + BODY_MARGINS, height: VIEWPORT_HEIGHT });
    await page.evaluate(nextFrame);
    const shown = await page.evaluate(
        () => [...document.querySelectorAll('area')].map((area) => area.coords));
    expectEqual(shown, c.areas.filter((area) => area.inMap).map((area) => {
        const r = rectOf(area.coordinates);
        return [r.left, r.top, r.right, r.bottom].join(',');
    }), `${c.name}: coordinates after the window grew to the picture's width`);
}

async function main() {
    const writer = process.argv[2];
    if (!writer) {
        console.error('usage: node html5check.mjs <browser_writehtml5pages>');
        process.exit(2);
    }
    const chromiumPath = chromiumOrSkip();
    const { chromium } = await loadPlaywright();

    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'quillet-html5-browser-'));
    const dir = path.join(work, 'pages');
    fs.mkdirSync(dir);
    let browser;
    try {
        execFileSync(writer, [dir], { stdio: 'inherit' });
        const manifest = JSON.parse(fs.readFileSync(path.join(dir, 'cases.json'), 'utf8'));
        const { picture } = manifest;

        browser = await chromium.launch({
            executablePath: chromiumPath,
            headless: true,
            args: BROWSER_ARGS,
        });
        for (const c of manifest.cases) {
            const url = pathToFileURL(path.join(dir, c.page)).href;
            const factor = c.scaled ? 0.5 : 1;
            const page = await browser.newPage({ viewport: {
                width: picture.width * factor + BODY_MARGINS, height: VIEWPORT_HEIGHT } });
            const errors = [];
            page.on('console', (message) => {
                if (message.type() === 'error')
                    errors.push(`console: ${message.text()}`);
            });
            page.on('pageerror', (error) => errors.push(`script error: ${error.message}`));
            await checkAreas(page, c, url, dir, factor, picture);
            if (c.scaled)
                await checkResize(page, c, url, picture);
            expectEqual(errors, [], `${c.name}: console errors`);
            await page.close();
        }
    } finally {
        await browser?.close();
        fs.rmSync(work, { recursive: true, force: true });
    }

    if (failures.length > 0) {
        console.error(`${failures.length} browser check(s) failed:\n${failures.join('\n')}`);
        process.exit(1);
    }
    console.log('every HTML5 page behaves in the browser as it should');
}

await main();
