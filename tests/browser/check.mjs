// Opens the pages that browser_writepages makes with Quillet's own code in headless
// Chromium and checks what a user sees: the picture and its map, where clicks lead, the
// status-bar texts, the text links, the page colours, and a console without errors.
// Usage: node check.mjs <browser_writepages>
// Exits 0 when every check passes, 1 when one fails, 77 when there is no Chromium.

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { isDeepStrictEqual } from 'node:util';

import { chromiumOrSkip, loadPlaywright } from './chromium.mjs';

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
    const firstLink = document.querySelector('a');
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
            link: firstLink ? getComputedStyle(firstLink).color : null,
        },
    };
}

// One case's page in the browser: where it opens, the frame that holds the map, and how
// its checks report.
function caseView(page, c, dir) {
    const url = pathToFileURL(path.join(dir, c.open)).href;
    const mapFrame = () => (c.frame ? page.frame({ name: c.frame }) : page.mainFrame());
    return {
        page,
        c,
        open: async () => {
            await page.goto(url);
            return mapFrame();
        },
        label: (what) => `${c.name}: ${what}`,
    };
}

async function checkLayout(view, frame, picture) {
    const { c, label } = view;
    const seen = await frame.evaluate(readPage, c.mapName);
    expectEqual(seen.title, c.title, label('title'));
    expectEqual(seen.images, 1, label('pictures on the page'));
    expectEqual(seen.picture, { loaded: true, width: picture.width, height: picture.height,
        shownWidth: picture.width, shownHeight: picture.height }, label('picture shown'));
    expectEqual(seen.usemap, `#${c.mapName}`, label('usemap of the picture'));
    expectEqual(seen.mapFound, true, label(`a map named ${JSON.stringify(c.mapName)} in use`));
    expectEqual(seen.areas, c.areas.map(({ coords, href, target }) => ({ coords, href, target })),
        label('AREA elements'));
    expectEqual(seen.border, Array(4).fill(c.border ? '1px' : '0px'), label('picture border'));
    expectEqual(seen.centred, c.centred, label('picture centred'));
    expectEqual(seen.links, (c.links ?? []).map((link) => ({ ...link, underPicture: true })),
        label('text links'));
    expectEqual(seen.colours, { ...c.colours, link: c.links ? c.colours.link : null },
        label('page colours'));
}

// The pointer over each area shows its description in the status text; off it, the status
// is empty again once the clearing timer has run.
async function checkStatusTexts(view, frame, outside, errors) {
    const { page, c, label } = view;
    const img = frame.locator('img');
    const status = () => frame.evaluate(() => window.status);
    for (const [i, area] of c.areas.entries()) {
        await img.hover({ position: centreOf(area.coords), force: true });
        expectEqual(await status(), area.description ?? '', label(`status over area ${i + 1}`));
        await img.hover({ position: outside, force: true });
        await page.clock.runFor(1000)
            .catch((error) => errors.push(`script error: ${error.message}`));
        expectEqual(await status(), '', label(`status after leaving area ${i + 1}`));
    }
}

// A click at the centre of each area, and on each text link, each on a freshly opened page,
// ends on the reference in the frame that the entry names.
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
    for (const [i, area] of c.areas.entries()) {
        await follow(`click on area ${i + 1}`, area.target, area.href, (frame) =>
            frame.locator('img').click({ position: centreOf(area.coords), force: true }));
    }
    for (const [i, link] of (c.links ?? []).entries()) {
        await follow(`text link ${i + 1}`, link.target, link.href,
            (frame) => frame.locator('a').nth(i).click());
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
    await frame.locator('img').click({ position: outside, force: true });
    const started = await Promise.all(
        frames.map((f) => f.evaluate(() => window.quilletNavigations)));
    expectEqual(started.flat(), [], label('navigations after a click outside every area'));
    await frame.evaluate(readPage, c.mapName);
    expectEqual(navigationLog.slice(logged), [], label('navigation requests after that click'));
}

async function checkCase(page, c, picture, dir, errors, navigationLog) {
    const view = caseView(page, c, dir);
    const outside = pointOutside(c.areas, picture);
    const frame = await view.open();
    await checkLayout(view, frame, picture);
    await checkStatusTexts(view, frame, outside, errors);
    await checkDestinations(view);
    await checkClickOutside(view, outside, navigationLog);
    expectEqual(errors.splice(0), [], view.label('console errors'));
}

async function main() {
    const writer = process.argv[2];
    if (!writer) {
        console.error('usage: node check.mjs <browser_writepages>');
        process.exit(2);
    }
    const chromiumPath = chromiumOrSkip();
    const { chromium } = await loadPlaywright();

    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'quillet-browser-'));
    const dir = path.join(work, 'pages');
    fs.mkdirSync(dir);
    let context;
    try {
        execFileSync(writer, [dir], { stdio: 'inherit' });
        const manifest = JSON.parse(fs.readFileSync(path.join(dir, 'cases.json'), 'utf8'));

        context = await chromium.launchPersistentContext(path.join(work, 'profile'), {
            executablePath: chromiumPath,
            headless: true,
            args: ['--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update',
                '--disable-sync'],
        });
        const page = context.pages()[0] ?? await context.newPage();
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
        // The status text is cleared by a timer; a fake clock runs it without waiting.
        await page.clock.install();

        for (const c of manifest.cases)
            await checkCase(page, c, manifest.picture, dir, errors, navigationLog);
    } finally {
        await context?.close();
        fs.rmSync(work, { recursive: true, force: true });
    }

    if (failures.length > 0) {
        console.error(`${failures.length} browser check(s) failed:\n${failures.join('\n')}`);
        process.exit(1);
    }
    console.log('every page looks and behaves in the browser as it should');
}

await main();
