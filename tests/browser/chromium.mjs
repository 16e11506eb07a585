// What the browser checks share: finding Debian's chromium and loading playwright-core.

import fs from 'node:fs';
import path from 'node:path';

// The exit status of a check that could not run for want of a browser.
export const SKIP = 77;

// Chromium without the traffic and the set-up of a browser that someone uses.
export const BROWSER_ARGS = ['--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'];

function findOnPath(name) {
    for (const dir of (process.env.PATH ?? '').split(path.delimiter)) {
        const candidate = path.join(dir, name);
        try {
            fs.accessSync(candidate, fs.constants.X_OK);
            return candidate;
        } catch {
            // not in this directory
        }
    }
    return null;
}

// Chromium's path; without one the check reports itself skipped and ends.
export function chromiumOrSkip() {
    const chromiumPath = findOnPath('chromium');
    if (!chromiumPath) {
        console.log('SKIPPED: no chromium on PATH, so the generated pages were not opened in '
            + 'a browser. `make test` installs Debian\'s chromium package; on this machine it '
            + 'could not be installed.');
        process.exit(SKIP);
    }
    return chromiumPath;
}

export async function loadPlaywright() {
    try {
        return await import('playwright-core');
    } catch {
        console.error('playwright-core is not installed: run `npm ci` in tests/browser '
            + '(`make test` does it).');
        process.exit(1);
    }
}
