// Opens the HTML5 pages that browser_writehtml5pages makes with Quillet's own code in
// headless Chromium and checks the map as a user meets it: the title of the area under the
// pointer, where a click on each area leads, that a click beside every area leads nowhere,
// what a screen reader reads for the picture, the areas and the links, and, on a page that
// scales, that all of this holds with the picture at half its natural width, again after
// the window has grown to the full width (also in a browser without ResizeObserver), and
// with the picture restyled to half and to 1.37 times its width without a resize.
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

// The rectangle the user drew, whichever corner came first; one of no width or height is
// the column or row of pixels it names.
function rectOf(coordinates) {
    const [x1, y1, x2, y2] = coordinates.split(',').map(Number);
    const [left, right] = [Math.min(x1, x2), Math.max(x1, x2)];
    const [top, bottom] = [Math.min(y1, y2), Math.max(y1, y2)];
    return { left, top, right: right > left ? right : right + 1,
        bottom: bottom > top ? bottom : bottom + 1 };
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
        // A click beside the area, or on one that links nowhere, would only wait for a
        // navigation that never comes.
        if (!isDeepStrictEqual(hit, expected) || !area.link)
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

// What a screen reader reads for the picture, each area and each text link: the names in
// Chromium's accessibility tree, the areas and links each in page order.
async function checkNames(page, c, url) {
    await page.goto(url);
    const cdp = await page.context().newCDPSession(page);
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const named = [];
    for (const node of nodes) {
        if (node.ignored || !['link', 'image'].includes(node.role?.value))
            continue;
        const { node: element } = await cdp.send('DOM.describeNode',
            { backendNodeId: node.backendDOMNodeId });
        named.push({ tag: element.nodeName.toLowerCase(), id: node.backendDOMNodeId,
            name: node.name?.value ?? '' });
    }
    await cdp.detach();
    named.sort((a, b) => a.id - b.id);
    const names = (tag) => named.filter((n) => n.tag === tag).map((n) => n.name);
    expectEqual(names('img'), [c.pictureName], `${c.name}: accessible name of the picture`);
    // An area that links nowhere is no link, and has no text link.
    const links = c.areas.filter((area) => area.link);
    expectEqual(names('area'), links.filter((area) => area.inMap).map((area) => area.name),
        `${c.name}: accessible names of the areas`);
    expectEqual(names('a'), c.textLinks ? links.map((area) => area.linkName) : [],
        `${c.name}: accessible names of the text links`);
}

// The area under the centre of each area of the map, as the picture is shown now.
async function checkCentres(page, c, what) {
    const picture = await page.evaluate(readPicture);
    for (const [i, area] of c.areas.filter((a) => a.inMap).entries()) {
        const r = rectOf(area.coordinates);
        const centre = { x: picture.left + (r.left + r.right) / 2 * picture.factor,
            y: picture.top + (r.top + r.bottom) / 2 * picture.factor };
        const hit = await page.evaluate(({ x, y }) => {
            const element = document.elementFromPoint(x, y);
            return { tag: element.tagName.toLowerCase(), title: element.title };
        }, centre);
        expectEqual(hit, { tag: 'area', title: area.name }, `${what}: centre of area ${i + 1}`);
    }
}

// A scaling page follows its picture restyled after load, as a site's style sheet or a
// layout switching at a breakpoint would, with no resize of the window.
async function checkRestyle(page, c, url, picture) {
    for (const factor of [0.5, 1.37]) {
        await page.setViewportSize({ width: Math.ceil(picture.width * 1.37) + BODY_MARGINS,
            height: VIEWPORT_HEIGHT });
        await page.goto(url);
        await page.evaluate((width) => {
            const img = document.querySelector('img');
            img.style.maxWidth = 'none';
            img.style.width = `${width}px`;
        }, picture.width * factor);
        await page.evaluate(nextFrame);
        // The shown width is a whole number of pixels.
        const { factor: shown } = await page.evaluate(readPicture);
        expectEqual(Math.abs(shown - factor) < 1 / picture.width, true,
            `${c.name}, restyled to ${factor}: shown width over natural width ${shown}`);
        await checkCentres(page, c, `${c.name}, picture restyled to ${factor} of its width`);
    }
}

// A scaling page follows the window: grown to the picture's full width, its map is the
// natural one again.
async function checkResize(page, c, url, picture, withoutObserver) {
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
    }), `${c.name}: coordinates after the window grew to the picture's width`
        + (withoutObserver ? ', in a browser without ResizeObserver' : ''));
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
            await checkNames(page, c, url);
            if (c.scaled) {
                await checkResize(page, c, url, picture, false);
                await checkRestyle(page, c, url, picture);
            }
            expectEqual(errors, [], `${c.name}: console errors`);
            await page.close();
            if (c.scaled) {
                // Where the browser has no ResizeObserver, the window's resizes still scale.
                const old = await browser.newPage();
                await old.addInitScript(() => delete window.ResizeObserver);
                await checkResize(old, c, url, picture, true);
                await old.close();
            }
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
