// Validates the HTML5 pages that browser_writehtml5pages makes with Quillet's own code:
// html-validate, with the rules of .htmlvalidate.mjs beside this file, must report no
// error in any of them.
// Usage: node html5validate.mjs <browser_writehtml5pages>
// Exits 0 when every page is valid, 1 otherwise.

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const writer = process.argv[2];
if (!writer) {
    console.error('usage: node html5validate.mjs <browser_writehtml5pages>');
    process.exit(2);
}
if (!fs.existsSync(path.join(here, 'node_modules', 'html-validate'))) {
    console.error('html-validate is not installed: run `npm ci` in tests/browser '
        + '(`make test` does it).');
    process.exit(1);
}

const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quillet-html5-'));
let status = 0;
try {
    execFileSync(writer, [dir], { stdio: 'inherit' });
    const manifest = JSON.parse(fs.readFileSync(path.join(dir, 'cases.json'), 'utf8'));
    const pages = manifest.cases.map((c) => path.join(dir, c.page));
    // --no: never fetch a package; the one pinned in package-lock.json is used.
    execFileSync('npx', ['--no', '--', 'html-validate', '--config',
        path.join(here, '.htmlvalidate.mjs'), ...pages], { cwd: here, stdio: 'inherit' });
    console.log(`${pages.length} HTML5 pages, no validation error`);
} catch {
    // the writer or html-validate has said what went wrong
    status = 1;
} finally {
    fs.rmSync(dir, { recursive: true, force: true });
}
process.exit(status);
