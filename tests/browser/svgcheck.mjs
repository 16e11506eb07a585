// Opens the SVG page that browser_writesvgpages writes with Quillet's own page writer in
// headless Chromium and checks it as a user meets it: shown at 50 % (a narrow window, which
// the SVG shrinks to without a script), 100 % and 137 % (the browser's zoom), each point
// hits the area it should, the first of two overlapping areas taking what they share; each
// link of the map is named in the accessibility tree; and html-validate finds no error.
// Usage: node svgcheck.mjs <browser_writesvgpages>
// Exits 0 when all holds, 1 when something does not, 77 when there is no Chromium.

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { BROWSER_ARGS, chromiumOrSkip, loadPlaywright } from './chromium.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const BODY_MARGINS = 16;
const PICTURE = { width: 1200, height: 800 };

// Picture points and what each must reach: a link, or 'nowhere' for the area without one.
const POINTS = [
    { what: 'the centre of the circle', x: 200, y: 200, href: 'circle.html' },
    { what: 'the corner of the circle\'s square, the rest of the picture', x: 290, y: 290, href: 'sea.html' },
    { what: 'an arm of the concave polygon', x: 550, y: 200, href: 'polygon.html' },
    { what: 'the polygon\'s notch, over the rectangle after it', x: 650, y: 200, href: 'notch.html?a=1&b=2' },
    { what: 'the rectangle past 999', x: 1075, y: 600, href: 'beyond.html' },
    { what: 'what the first of two rectangles shares with the second', x: 250, y: 650, href: 'first.html' },
    { what: 'the second rectangle alone', x: 350, y: 725, href: 'second.html' },
    { what: 'the area that links nowhere', x: 925, y: 125, href: 'nowhere' },
    { what: 'the sun, the rest of the picture', x: 1150, y: 20, href: 'sea.html' },
];

// The map's links in the page's order, which is the map's reversed, by their names.
const LINK_NAMES = ['The sea', 'Second', 'First', 'Beyond 999', 'Notch', 'Quay <north> & south',
    'The "round" pond'];

const VIEWS = [
    { what: '50 %', width: PICTURE.width / 2 + BODY_MARGINS, scale: 1, factor: 0.5 },
    { what: '100 %', width: PICTURE.width + BODY_MARGINS, scale: 1, factor: 1 },
    { what: '137 %', width: PICTURE.width + BODY_MARGINS, scale: 1.37, factor: 1 },
];

async function checkView(browser, url, view, failures) {
    const tab = await browser.newPage({ viewport: { width: view.width, height: 900 },
        deviceScaleFactor: view.scale });
    tab.setDefaultTimeout(5000);
    await tab.goto(url);
    await tab.waitForFunction((factor) => {
        const svg = document.querySelector('svg.map');
        return Math.abs(svg.getBoundingClientRect().width - 1200 * factor) < 1;
    }, view.factor);
    for (const p of POINTS) {
        const hit = await tab.evaluate(({ x, y }) => {
            const svg = document.querySelector('svg.map');
            const box = svg.getBoundingClientRect();
            const scale = box.width / svg.viewBox.baseVal.width;
            const element = document.elementFromPoint(box.left + (x + 0.5) * scale,
                box.top + (y + 0.5) * scale);
            const link = element?.closest('a');
            if (link)
                return link.getAttribute('href');
            return element?.closest('g') ? 'nowhere' : null;
        }, p);
        if (hit !== p.href)
            failures.push(`at ${view.what}, ${p.what}: expected ${p.href}, hit ${hit}`);
    }
    await tab.close();
}

async function checkNames(browser, url, failures) {
    const tab = await browser.newPage();
    await tab.goto(url);
    const cdp = await tab.context().newCDPSession(tab);
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const links = nodes.filter((node) => !node.ignored && node.role?.value === 'link')
        .map((node) => ({ id: node.backendDOMNodeId, name: node.name?.value ?? '' }));
    await cdp.detach();
    links.sort((a, b) => a.id - b.id);
    // The map's links come first, then the text links after the picture, in the map's order.
    const names = links.map((l) => l.name);
    const expected = [...LINK_NAMES, ...[...LINK_NAMES].reverse()];
    if (JSON.stringify(names) !== JSON.stringify(expected))
        failures.push(`accessible names of the links: expected ${JSON.stringify(expected)}, `
            + `got ${JSON.stringify(names)}`);
    await tab.close();
}

async function main() {
    const writer = process.argv[2];
    if (!writer) {
        console.error('usage: node svgcheck.mjs <browser_writesvgpages>');
        process.exit(2);
    }
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quillet-svg-'));
    const failures = [];
    let browser;
    try {
        execFileSync(writer, [dir], { stdio: 'inherit' });
        const page = path.join(dir, 'svg.html');
        // --no: never fetch a package; the one pinned in package-lock.json is used.
        try {
            execFileSync('npx', ['--no', '--', 'html-validate', '--config',
                path.join(here, '.htmlvalidate.mjs'), page], { cwd: here, stdio: 'inherit' });
        } catch {
            failures.push('html-validate reports errors in the SVG page');
        }
        const chromiumPath = chromiumOrSkip();
        const { chromium } = await loadPlaywright();
        browser = await chromium.launch({
            executablePath: chromiumPath, headless: true, args: BROWSER_ARGS });
        const url = pathToFileURL(page).href;
        for (const view of VIEWS)
            await checkView(browser, url, view, failures);
        await checkNames(browser, url, failures);
    } finally {
        await browser?.close();
        fs.rmSync(dir, { recursive: true, force: true });
    }
    if (failures.length > 0) {
        console.error(`${failures.length} SVG page check(s) failed:\n${failures.join('\n')}`);
        process.exit(1);
    }
    console.log('the SVG page is valid, each area takes its points at 50, 100 and 137 %, '
        + 'and each link is named');
}

await main();
