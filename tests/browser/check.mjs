// Opens the pages that browser_writepages makes with Quillet's own code in headless
// Chromium, from disk as a user opens them, and checks what a user sees: the character set
// the page is read in, the picture and its map, where clicks lead, the status-bar texts,
// the text links, the five page colours, and a console without errors.
// Usage: node check.mjs <browser_writepages> [seed]
// Exits 0 when every check passes, 1 when one fails, 77 when there is no Chromium.

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { isDeepStrictEqual } from 'node:util';

import { BROWSER_ARGS, chromiumOrSkip, loadPlaywright } from './chromium.mjs';

// The tabs that check pages side by side.
const TABS = 4;

const failures = [];

function expectEqual(actual, expected, what) {
    if (!isDeepStrictEqual(actual, expected))
        failures.push(`${what}:\n    expected ${JSON.stringify(expected)}`
            + `\n    actual   ${JSON.stringify(actual)}`);
}

function parseCoords(coords) {
    const [left, top, right, bottom] = coords.split(',').map(Number);
    return { left, top, right, bottom };
}

function centreOf(coords) {
    const r = parseCoords(coords);
    return { x: Math.floor((r.left + r.right) / 2), y: Math.floor((r.top + r.bottom) / 2) };
}

// The area a point of the picture belongs to: where rectangles overlap, the first in
// document order. The writer keeps every point probed off the edges.
function areaAt(areas, { x, y }) {
    return areas.find((area) => {
        const r = parseCoords(area.coords);
        return x > r.left && x < r.right && y > r.top && y < r.bottom;
    });
}

// The points probed: the centre of each area, with the area that must answer there.
function probes(areas) {
    return areas.map((area, i) => {
        const point = centreOf(area.coords);
        const owner = areaAt(areas, point);
        const what = owner === area ? `area ${i + 1}`
            : `area ${i + 1}, whose centre area ${areas.indexOf(owner) + 1} covers`;
        return { point, owner, what };
    });
}

function isAscii(bytes) {
    return bytes.every((byte) => byte < 0x80);
}

// A point of the picture that lies in no rectangle of the map.
function pointOutside(areas, picture) {
    const rects = areas.map((area) => parseCoords(area.coords));
    for (let y = 2; y < picture.height - 2; y += 4) {
        for (let x = 2; x < picture.width - 2; x += 4) {
            if (!rects.some((r) => x >= r.left && x <= r.right && y >= r.top && y <= r.bottom))
                return { x, y };
        }
    }
    throw new Error('every point of the picture lies in an area');
}

// Records, in every document, the navigations it starts itself; while holding, it also
// stops them, so that a click can be shown to lead nowhere without leaving the page.
function recordNavigations() {
    window.quilletNavigations = [];
    window.quilletHold = false;
    navigation.addEventListener('navigate', (event) => {
        window.quilletNavigations.push(event.destination.url);
        if (window.quilletHold && event.cancelable)
            event.preventDefault();
    });
}

// Everything about the page that can be read without touching it.
function readPage(mapName) {
    const img = document.querySelector('img');
    const box = img.getBoundingClientRect();
    const style = getComputedStyle(img);
    const map = [...document.getElementsByTagName('map')].find(
        (m) => `#${m.name}` === img.getAttribute('usemap'));
    return {
        title: document.title,
        images: document.images.length,
        picture: {
            loaded: img.complete,
            width: img.naturalWidth,
            height: img.naturalHeight,
            shownWidth: img.width,
            shownHeight: img.height,
        },
        characterSet: document.characterSet,
        usemap: img.getAttribute('usemap'),
        mapFound: map !== undefined && map.name === mapName,
        areas: map ? [...map.areas].map((area) => ({
            coords: area.getAttribute('coords'),
            href: area.getAttribute('href'),
            target: area.getAttribute('target'),
        })) : [],
        border: [style.borderTopWidth, style.borderRightWidth, style.borderBottomWidth,
            style.borderLeftWidth],
        centred: Math.abs((box.left + box.right - document.documentElement.clientWidth) / 2) <= 1,
        links: [...document.querySelectorAll('a')].map((a) => ({
            text: a.textContent,
            href: a.getAttribute('href'),
            target: a.getAttribute('target'),
            underPicture: a.getBoundingClientRect().top >= box.bottom,
        })),
        colours: {
            background: getComputedStyle(document.body).backgroundColor,
            text: getComputedStyle(document.body).color,
        },
    };
}

// The title and the link texts go into the page as typed, markup and references included,
// so they read as the typed text parsed as HTML: that is what the page must show.
function asParsed({ title, links }) {
    const parse = (html) => new DOMParser().parseFromString(html, 'text/html');
    return {
        title: parse(`<title>${title}</title>`).title,
        links: links.map((link) =>
            ({ ...link, text: parse(`<a>${link.text}</a>`).body.textContent })),
    };
}

// How many pixels of a PNG have each colour, as "rgb(r, g, b)".
async function colourCounts(png) {
    const image = new Image();
    image.src = `data:image/png;base64,${png}`;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const data = context.getImageData(0, 0, image.width, image.height).data;
    const counts = {};
    for (let i = 0; i < data.length; i += 4) {
        const colour = `rgb(${data[i]}, ${data[i + 1]}, ${data[i + 2]})`;
        counts[colour] = (counts[colour] ?? 0) + 1;
    }
    return counts;
}

// One case's page in the browser: where it opens, the frame that holds the map, and how
// its checks report.
function caseView(page, c, dir) {
    const url = pathToFileURL(path.join(dir, c.open)).href;
    const mapFrame = () => (c.frame ? page.frame({ name: c.frame }) : page.mainFrame());
    return {
        page,
        c,
        dir,
        open: async () => {
            await page.goto(url);
            return mapFrame();
        },
        label: (what) => `${c.name}: ${what}`,
    };
}

async function checkLayout(view, frame, picture) {
    const { c, label, dir } = view;
    const seen = await frame.evaluate(readPage, c.mapName);
    // A page of ASCII alone reads the same in whatever character set a browser guesses;
    // any other must be read in UTF-8, the encoding it is written in.
    if (!isAscii(fs.readFileSync(path.join(dir, c.page))))
        expectEqual(seen.characterSet, 'UTF-8', label('character set of the page'));
    const shown = await frame.evaluate(asParsed, { title: c.title, links: c.links ?? [] });
    expectEqual(seen.title, shown.title, label('title'));
    expectEqual(seen.images, 1, label('pictures on the page'));
    expectEqual(seen.picture, { loaded: true, width: picture.width, height: picture.height,
        shownWidth: picture.width, shownHeight: picture.height }, label('picture shown'));
    expectEqual(seen.usemap, `#${c.mapName}`, label('usemap of the picture'));
    expectEqual(seen.mapFound, true, label(`a map named ${JSON.stringify(c.mapName)} in use`));
    expectEqual(seen.areas, c.areas.map(({ coords, href, target }) => ({ coords, href, target })),
        label('AREA elements'));
    expectEqual(seen.border, Array(4).fill(c.border ? '1px' : '0px'), label('picture border'));
    expectEqual(seen.centred, c.centred, label('picture centred'));
    expectEqual(seen.links, shown.links.map((link) => ({ ...link, underPicture: true })),
        label('text links'));
    expectEqual(seen.colours, { background: c.colours.background, text: c.colours.text },
        label('background and text colours'));
}

// Of the page's colours, the one that most pixels of the element are drawn in, the
// background aside. Computed styles would not tell: they hide whether a link was visited.
async function drawnColour(frame, locator, colours) {
    const counts = await frame.evaluate(colourCounts,
        (await locator.screenshot()).toString('base64'));
    const candidates = [colours.text, colours.link, colours.visitedLink, colours.activeLink]
        .filter((colour) => colour !== colours.background);
    return candidates.reduce((best, colour) =>
        ((counts[colour] ?? 0) > (counts[best] ?? 0) ? colour : best), null);
}

// The first text link as it is drawn: in LINK before it is followed, in ALINK while the
// button is held on it (released beside it, so nothing is followed), and in VLINK once
// followed, as checkDestinations has done.
async function checkLinkColours(view, frame, when) {
    const { page, c, label } = view;
    if (!c.links)
        return;
    const link = frame.locator('a').first();
    // A link in the background's colour shows nothing to tell its colour by.
    const expectDrawn = async (colour, what) => {
        if (colour !== c.colours.background)
            expectEqual(await drawnColour(frame, link, c.colours), colour, label(what));
    };
    if (when === 'visited') {
        await expectDrawn(c.colours.visitedLink, 'colour of a followed link');
        return;
    }
    await expectDrawn(c.colours.link, 'colour of a link not followed yet');
    const [x, y] = await centreOfFirstLine(link);
    await page.mouse.move(x, y);
    await page.mouse.down();
    await expectDrawn(c.colours.activeLink, 'colour of a link held down');
    await page.mouse.move(x, y + 40);
    await page.mouse.up();
}

// Where each point of the picture lies for the mouse, which knows only the tab: inside the
// picture's border, in whatever frame holds it.
async function pictureSpots(frame) {
    const img = frame.locator('img');
    const box = await img.boundingBox();
    const border = await img.evaluate((element) => [element.clientLeft, element.clientTop]);
    return ({ x, y }) => [box.x + border[0] + x, box.y + border[1] + y];
}

// The middle of an element's first line box, in the tab: a link that wraps has its middle
// between its lines.
async function centreOfFirstLine(locator) {
    const box = await locator.boundingBox();
    const [left, top, width, height] = await locator.evaluate((element) => {
        const all = element.getBoundingClientRect();
        const first = element.getClientRects()[0];
        return [first.left - all.left, first.top - all.top, first.width, first.height];
    });
    return [box.x + left + width / 2, box.y + top + height / 2];
}

// The pointer over each area shows the description of the area it is in; off it, the
// status is empty again once the clearing timer has run.
async function checkStatusTexts(view, frame, outside, errors) {
    const { page, c, label } = view;
    const at = await pictureSpots(frame);
    const status = () => frame.evaluate(() => window.status);
    for (const { point, owner, what } of probes(c.areas)) {
        await page.mouse.move(...at(point));
        expectEqual(await status(), owner.description ?? '', label(`status over ${what}`));
        await page.mouse.move(...at(outside));
        await page.clock.runFor(1000)
            .catch((error) => errors.push(`script error: ${error.message}`));
        expectEqual(await status(), '', label(`status after leaving ${what}`));
    }
}

// A click at the centre of each area, and on each text link, each on a freshly opened page,
// ends on the reference in the frame that the entry under it names.
async function checkDestinations(view) {
    const { page, c, label } = view;
    const follow = async (what, target, href, click) => {
        const frame = await view.open();
        const destination = target ? page.frame({ name: target }) : frame;
        if (!destination) {
            failures.push(label(`${what}: no frame named ${JSON.stringify(target)}`));
            return;
        }
        const expected = new URL(href, frame.url()).href;
        await Promise.all([
            destination.waitForURL((u) => u.href === expected).catch(() => failures.push(
                label(`${what} did not lead to ${expected}, but to ${destination.url()}`))),
            click(frame),
        ]);
    };
    for (const { point, owner, what } of probes(c.areas)) {
        await follow(`click on ${what}`, owner.target, owner.href,
            async (frame) => page.mouse.click(...(await pictureSpots(frame))(point)));
    }
    for (const [i, link] of (c.links ?? []).entries()) {
        await follow(`text link ${i + 1}`, link.target, link.href,
            async (frame) => page.mouse.click(
                ...await centreOfFirstLine(frame.locator('a').nth(i))));
    }
}

// A click beside every area: no document starts a navigation, and the browser has started
// none by the time the page has been read once more.
async function checkClickOutside(view, outside, navigationLog) {
    const { page, c, label } = view;
    const frame = await view.open();
    const frames = page.frames();
    await Promise.all(frames.map((f) => f.evaluate(() => { window.quilletHold = true; })));
    const logged = navigationLog.length;
    await page.mouse.click(...(await pictureSpots(frame))(outside));
    const started = await Promise.all(
        frames.map((f) => f.evaluate(() => window.quilletNavigations)));
    expectEqual(started.flat(), [], label('navigations after a click outside every area'));
    await frame.evaluate(readPage, c.mapName);
    expectEqual(navigationLog.slice(logged), [], label('navigation requests after that click'));
}

async function checkCase(tab, c, picture, dir) {
    const { page, errors, navigationLog } = tab;
    const view = caseView(page, c, dir);
    const outside = pointOutside(c.areas, picture);
    const frame = await view.open();
    await checkLayout(view, frame, picture);
    await checkLinkColours(view, frame, 'not yet followed');
    await checkStatusTexts(view, frame, outside, errors);
    await checkDestinations(view);
    await checkClickOutside(view, outside, navigationLog);
    await checkLinkColours(view, await view.open(), 'visited');
    expectEqual(errors.splice(0), [], view.label('console errors'));
}

// A tab that records its console errors, failed loads and navigation requests.
async function openTab(context) {
    const page = await context.newPage();
    // A local page loads at once; a wait that fails should not hold the run for long.
    page.setDefaultTimeout(5000);
    const errors = [];
    page.on('console', (message) => {
        if (message.type() === 'error')
            errors.push(`console: ${message.text()}`);
    });
    page.on('pageerror', (error) => errors.push(`script error: ${error.message}`));
    page.on('requestfailed', (request) => {
        if (!request.isNavigationRequest())
            errors.push(`failed to load ${request.url()}`);
    });
    const navigationLog = [];
    page.on('request', (request) => {
        if (request.isNavigationRequest())
            navigationLog.push(request.url());
    });
    await page.addInitScript(recordNavigations);
    return { page, errors, navigationLog };
}

async function main() {
    const [writer, seed] = process.argv.slice(2);
    if (!writer) {
        console.error('usage: node check.mjs <browser_writepages> [seed]');
        process.exit(2);
    }
    const chromiumPath = chromiumOrSkip();
    const { chromium } = await loadPlaywright();

    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'quillet-browser-'));
    const dir = path.join(work, 'pages');
    fs.mkdirSync(dir);
    let context;
    try {
        execFileSync(writer, seed ? [dir, seed] : [dir], { stdio: 'inherit' });
        const manifest = JSON.parse(fs.readFileSync(path.join(dir, 'cases.json'), 'utf8'));
        console.log(`random pages drawn from seed ${manifest.seed}`);

        context = await chromium.launchPersistentContext(path.join(work, 'profile'), {
            executablePath: chromiumPath,
            headless: true,
            // Four device pixels to a CSS pixel give a link's thin strokes pixels in its
            // colour alone, not only blends with the background.
            deviceScaleFactor: 4,
            viewport: { width: 960, height: 540 },
            args: BROWSER_ARGS,
        });
        // The status text is cleared by a timer; a fake clock runs it without waiting. The
        // clock is the context's, shared by every tab: installed once, before any tab opens,
        // as installs racing each other fail.
        await context.clock.install();
        // The cases share out among a few tabs; no two cases link to the same file, so
        // a link one tab follows is never one another expects not yet followed.
        const queue = [...manifest.cases];
        await Promise.all(Array.from({ length: TABS }, async () => {
            const tab = await openTab(context);
            for (let c = queue.shift(); c; c = queue.shift())
                await checkCase(tab, c, manifest.picture, dir);
        }));
    } finally {
        await context?.close();
        fs.rmSync(work, { recursive: true, force: true });
    }

    if (failures.length > 0) {
        console.error(`${failures.length} browser check(s) failed:\n${failures.sort().join('\n')}`);
        process.exit(1);
    }
    console.log('every page looks and behaves in the browser as it should');
}

await main();
