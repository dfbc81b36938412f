// The browser build played in Debian's headless Chromium: the page loads its data, the game
// reaches the main menu, a tap on Play opens the carousel, a tap on the centre dish starts a
// game scene (its log line), and the canvas shows a picture, not a blank. Then the store
// outlives a reload (IndexedDB), and a phone held upright is asked to turn.
// usage: node BrowserTest.mjs SITE_DIR SERVE_PY
// Exits 77 (CTest's "skipped") with a reason when the build, the browser or puppeteer-core
// is not there.
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const SKIP = 77;
const [site, servePy] = process.argv.slice(2);

function skip(why) {
  console.log(`skipped: ${why}`);
  process.exit(SKIP);
}
function fail(why) {
  console.error(`FAILED: ${why}`);
  process.exitCode = 1;
}

if (!site || !fs.existsSync(path.join(site, 'index.html')))
  skip(`no browser build in ${site} (bash scripts/web.sh makes it)`);
function findChromium() {
  if (process.env.LD_CHROMIUM) return process.env.LD_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('which', [name]).toString().trim();
    } catch {}
  }
  return '';
}
const chromium = findChromium();
if (!chromium) skip('no chromium on PATH (Debian package chromium, or set LD_CHROMIUM)');
let puppeteer;
try {
  puppeteer = (await import('puppeteer-core')).default;
} catch {
  skip('puppeteer-core is not installed (npm ci in tests/web/browser)');
}

// The server picks a free port and says which.
const server = spawn('python3', [servePy, site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
const base = await new Promise((resolve, reject) => {
  let out = '';
  server.stdout.on('data', (chunk) => {
    out += chunk;
    const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(out);
    if (m) resolve(`http://127.0.0.1:${m[1]}/`);
  });
  server.on('exit', () => reject(new Error('the server stopped: ' + out)));
});

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'ld-chromium-'));
const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic',
  '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--autoplay-policy=no-user-gesture-required', `--user-data-dir=${profile}`];
// Chromium refuses to start as root with its sandbox; users never run it so.
if (process.getuid?.() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: chromium, args, defaultViewport: { width: 1280, height: 720, hasTouch: true } });

const log = [];
const started = Date.now();
try {
  const page = await browser.newPage();
  page.on('console', (msg) => log.push(msg.text()));
  page.on('pageerror', (err) => log.push(`[pageerror] ${err.message}`));
  const waitLog = async (pattern, seconds) => {
    const end = Date.now() + seconds * 1000;
    while (Date.now() < end) {
      const line = log.find((l) => pattern.test(l));
      if (line) return line;
      await new Promise((r) => setTimeout(r, 100));
    }
    throw new Error(`no log line ${pattern} within ${seconds} s; the log:\n${log.join('\n')}`);
  };
  await page.goto(base, { waitUntil: 'load' });
  if (!(await page.evaluate(() => window.crossOriginIsolated))) fail('the page is not cross-origin isolated');
  const first = await waitLog(/\[App\] First frame presented after \d+ ms/, 120);
  console.log(`page to first frame: ${Date.now() - started} ms in all; the game says: ${first}`);
  await waitLog(/Started SceneContext Scenes\/Menu/, 60);
  await new Promise((r) => setTimeout(r, 1500));
  // The Play button sits in the middle, a little below the centre.
  const tap = async (fx, fy) => {
    await page.mouse.click(Math.round(1280 * fx), Math.round(720 * fy));
    await new Promise((r) => setTimeout(r, 300));
  };
  await tap(0.5, 0.53);
  await new Promise((r) => setTimeout(r, 3000));  // the loading screen, then the carousel
  // The dish with a finger, as on a tablet: touch events, not the mouse.
  await page.touchscreen.tap(Math.round(1280 * 0.5), Math.round(720 * 0.42));
  const scene = await waitLog(/Started SceneContext (Pizza|Cake|Burger|Cocktail|Icecream|HotDog)/, 30);
  console.log(`game scene: ${scene}`);
  await new Promise((r) => setTimeout(r, 2000));

  const shot = await page.screenshot({ type: 'png', encoding: 'base64' });
  fs.writeFileSync(path.join(os.tmpdir(), 'little-dishes-browser.png'), Buffer.from(shot, 'base64'));
  // A blank canvas is one colour; a kitchen has many.
  const colours = await page.evaluate(async (png) => {
    const img = new Image();
    img.src = `data:image/png;base64,${png}`;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    const seen = new Set();
    for (let i = 0; i < d.length; i += 4 * 97) seen.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
    return seen.size;
  }, shot);
  console.log(`distinct colours sampled on screen: ${colours}`);
  if (colours < 20) fail(`the screen looks blank (${colours} colours)`);

  // The launch counter is in the store; after a reload the game has counted a second start
  // from what IndexedDB gave back.
  const storePath = '/home/web_user/.local/share/little-dishes/prefs.json';
  const readStore = () => page.evaluate((p) => {
    try { return JSON.parse(Module.FS.readFile(p, { encoding: 'utf8' })); } catch (e) { return null; }
  }, storePath);
  await new Promise((r) => setTimeout(r, 1000));  // the store's write and its sync to IndexedDB
  const before = await readStore();
  log.length = 0;
  await page.reload({ waitUntil: 'load' });
  await waitLog(/\[App\] First frame presented/, 120);
  await waitLog(/Started SceneContext Scenes\/Menu/, 60);
  const after = await readStore();
  console.log(`launches counted: ${before?.StartupCount} before the reload, ${after?.StartupCount} after`);
  if (!before || !after || !(after.StartupCount > before.StartupCount))
    fail(`the store did not outlive the reload: ${JSON.stringify(before)} then ${JSON.stringify(after)}`);

  // Upright on a phone: the "turn your phone" picture covers the game.
  await page.setViewport({ width: 412, height: 860, isMobile: true, hasTouch: true });
  await new Promise((r) => setTimeout(r, 500));
  const turn = await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display);
  await page.screenshot({ path: path.join(os.tmpdir(), 'little-dishes-browser-portrait.png') });
  if (turn === 'none') fail('a phone held upright is not asked to turn');
  // Landscape again, at a 20:9 phone's shape: the canvas fills the window.
  await page.setViewport({ width: 1200, height: 540, isMobile: true, hasTouch: true });
  await new Promise((r) => setTimeout(r, 800));
  const fit = await page.evaluate(() => {
    const c = document.getElementById('canvas').getBoundingClientRect();
    return { w: c.width, h: c.height, turn: getComputedStyle(document.getElementById('turn')).display };
  });
  await page.screenshot({ path: path.join(os.tmpdir(), 'little-dishes-browser-wide.png') });
  if (Math.abs(fit.w - 1200) > 1 || Math.abs(fit.h - 540) > 1 || fit.turn !== 'none')
    fail(`at 1200x540 the canvas is ${fit.w}x${fit.h} and the turn picture ${fit.turn}`);

  const errors = log.filter((l) => /\[pageerror\]|Stopped on an error|Aborted/.test(l));
  if (errors.length) fail(`errors in the page:\n${errors.join('\n')}`);
} catch (e) {
  fail(e.message);
} finally {
  // LD_BROWSER_LOG=1 prints the page's whole console.
  if (process.env.LD_BROWSER_LOG === '1') console.log(log.join('\n'));
  await browser.close();
  server.kill();
  fs.rmSync(profile, { recursive: true, force: true });
}
