#!/usr/bin/python3
"""The web build played in headless Chromium through WebDriver, as a player would (the checks
are listed in the README's Tests section). On Debian's python3, with python3-selenium:

    browser_test.py --site build-web/site --redizor build/redizor --device build/device
                    [--screenshots DIR]
"""

import argparse
import base64
import functools
import http.server
import io
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
import urllib.request

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.interaction import POINTER_MOUSE, POINTER_TOUCH
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.keys import Keys

SIZE = (240, 293)
START_AREA = (10, 225)  # on the title
TAP_PASS = 150  # the pass at which the reference round is tapped open
CANVAS = """const c = document.getElementById('screen');
return !c || c.hidden || c.width !== 240 ? null : c.toDataURL('image/png');"""
# The service worker's state and each cache's files.
CACHES = """return (async () => {
  const r = await navigator.serviceWorker.getRegistration();
  const all = {worker: r && r.active && r.active.state};
  for (const name of await caches.keys())
    all[name] = (await (await caches.open(name)).keys()).map(q => q.url.split('/').pop()).sort();
  return all; })();"""
LONG_PRESS = """return document.getElementById('pad-up').dispatchEvent(
  new MouseEvent('contextmenu', {bubbles: true, cancelable: true}));"""
LINKS = """return Object.fromEntries(
  [...document.querySelectorAll('link')].map(l => [l.rel, l.href]));"""
DIALOG = """return document.getElementById('dialog').hidden ? null :
  document.getElementById('dialog-caption').textContent + ': ' +
  document.getElementById('dialog-text').textContent;"""


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def pixels(image):
    check(image.size == SIZE, f"a picture of {image.size}, not {SIZE}")
    return tuple(image.convert("RGB").getdata())


def differing(a, b):
    return sum(p != q for p, q in zip(a, b))


def headless_frames(redizor, device, passes, script=()):
    """The screen after each of the given passes, as the headless runner draws it."""
    with tempfile.TemporaryDirectory() as shots:
        with open(os.path.join(shots, "script.txt"), "w") as f:
            f.write("".join(line + "\n" for line in [*script, f"{max(passes) + 1} close"]))
        subprocess.run([redizor, "--headless", "--device", device, "--script", f.name,
                        "--screenshot-dir", shots, "--screenshot-at", ",".join(map(str, passes))],
                       check=True)
        return [pixels(Image.open(os.path.join(shots, f"pass{p}.png"))) for p in passes]


def serve(site, replaced=None, port=0):
    """Serves the site on 127.0.0.1; replaced maps a path to the bytes served instead."""
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def do_GET(self):
            body = (replaced or {}).get(self.path)
            if body is None:
                return super().do_GET()
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(self.path))
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", port),
                                             functools.partial(Quiet, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/index.html"


def chromium(phone=False):
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium")
    for arg in ("--headless=new", "--disable-gpu", "--mute-audio", "--window-size=760,980",
                "--autoplay-policy=no-user-gesture-required",
                "--disable-background-timer-throttling", "--disable-renderer-backgrounding"):
        options.add_argument(arg)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium refuses to sandbox itself as root
    if phone:
        options.add_experimental_option("mobileEmulation", {"deviceMetrics": {
            "width": 390, "height": 844, "pixelRatio": 3.0, "touch": True}})
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)


class Page:
    def __init__(self, driver, screenshots):
        self.driver, self.screenshots = driver, screenshots

    def js(self, script):
        return self.driver.execute_script(script)

    def errors(self):
        """Uncaught exceptions and console errors since the last call."""
        return [e["message"] for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]

    def check_quiet(self, when):
        errors = self.errors()
        check(not errors, f"{when}: the page reported errors: {errors}")

    def poll(self, what, value, ok, timeout):
        deadline = time.monotonic() + timeout
        while not ok(seen := value()):
            if time.monotonic() > deadline:
                raise Failure(f"{what}: not seen within {timeout} s; page errors: {self.errors()}")
            time.sleep(0.1)
        return seen

    def canvas(self):
        png = self.js(CANVAS)  # a data: URL, lossless
        return png and pixels(Image.open(io.BytesIO(base64.b64decode(png.split(",", 1)[1]))))

    def wait_for(self, what, test, timeout):
        return self.poll(what, self.canvas, lambda c: c is not None and test(c), timeout)

    def stats(self):
        return self.js("return RedizorPage.stats")

    def at(self, element, pixel=(SIZE[0] / 2 - 0.5, SIZE[1] / 2 - 0.5)):
        """Where an element's centre, or the canvas's game pixel, is in the page."""
        r = self.js(f"return document.getElementById('{element}').getBoundingClientRect()")
        return (r["x"] + (pixel[0] + 0.5) * r["width"] / SIZE[0],
                r["y"] + (pixel[1] + 0.5) * r["height"] / SIZE[1])

    def press(self, at, kind=POINTER_MOUSE, hold=0.0):
        actions = ActionBuilder(self.driver, mouse=PointerInput(kind, kind))
        actions.pointer_action.move_to_location(round(at[0]), round(at[1])).pointer_down()
        actions.pointer_action.pause(hold).pointer_up()
        actions.perform()

    def key(self, key, hold=0.0):
        actions = ActionBuilder(self.driver)
        actions.key_action.key_down(key).pause(hold).key_up(key)
        actions.perform()

    def shoot(self, name):
        if self.screenshots:
            os.makedirs(self.screenshots, exist_ok=True)
            self.driver.save_screenshot(os.path.join(self.screenshots, name))


def play(page, url, titles, in_round):
    page.driver.get(url)
    page.wait_for("the title, as the headless runner draws it", titles.__contains__, 30)
    page.shoot("web_title.png")
    page.press(page.at("screen", START_AREA))
    first = page.wait_for("the round after a click on the start area", in_round, 15)

    # The handheld's 25 frames a second: an unpaced loop shows twice that or more, a wait that
    # gives the browser too much half or fewer. A busy machine only slows it: three tries.
    for _ in range(3):
        before = page.js("return [RedizorPage.stats.frames, performance.now()]")
        time.sleep(2.0)
        after = page.js("return [RedizorPage.stats.frames, performance.now()]")
        pace = (after[0] - before[0]) * 1000 / (after[1] - before[1])
        if 16 <= pace <= 40:
            break
    check(16 <= pace <= 40, f"{pace:.1f} frames a second in the round, not about 25")

    page.key(Keys.ARROW_RIGHT, hold=1.5)
    rowed = page.canvas()
    check(in_round(rowed) and differing(first, rowed) > 0,
          "holding the right key for 1.5 s left the round, or changed nothing")
    page.key(Keys.ENTER)
    time.sleep(1.0)
    struck = page.canvas()
    check(in_round(struck) and differing(rowed, struck) > 0,
          "the strike left the round, or changed nothing")
    page.shoot("web_round.png")
    stats = page.stats()
    for cue in ("start.mc8", "n_taken_succ.mc8", "taken_fish.mc8"):
        check(cue in stats["cues"], f"the cue {cue} was not played; played: {stats['cues']}")
    check(stats["decodedCues"] >= 2, f"Web Audio decoded {stats['decodedCues']} cues")
    check(not stats["dialogs"], f"message boxes were shown: {stats['dialogs']}")
    page.check_quiet("the round")

    # The page's own keys: P holds the frames back until P again; Tab shows the stylus cursor.
    page.key("p")
    frames = page.stats()["frames"]
    time.sleep(0.5)
    check(page.stats()["frames"] - frames <= 1, "P did not pause the round")
    page.key("p")
    page.key(Keys.TAB)
    page.wait_for("the cursor", lambda c: c[146 * 240 + 120] == c[147 * 240 + 121] == (0,) * 3, 2)

    page.driver.refresh()
    page.wait_for("the title on the second load", titles.__contains__, 30)
    cues = page.stats()["cues"]
    check(cues[:1] == ["start.mc8"] and "taken_fish.mc8" not in cues,
          f"the second load did not start afresh: cues {cues}")
    page.check_quiet("the second load")
    print(f"title; round at {pace:.1f} frames a second, rowed and struck; second load afresh")


def phone(page, url, titles, in_round):
    """A phone's screen: touches are the stylus, the on-screen pad the keys."""
    page.driver.get(url)
    page.wait_for("the title on a phone", titles.__contains__, 30)
    check(page.js("return !document.getElementById('pad').hidden"), "no pad on a touch screen")
    width = page.js("return document.getElementById('screen').getBoundingClientRect().width")
    check(abs(width * 3 - 240 * 4) < 0.01, f"the canvas is {width} CSS pixels wide, not 320")
    check(page.js(LONG_PRESS) is False, "a long press on the pad opens the browser's menu")
    page.press(page.at("screen", START_AREA), POINTER_TOUCH)
    first = page.wait_for("the round after a touch on the start area", in_round, 15)
    page.press(page.at("pad-right"), POINTER_TOUCH, hold=1.5)
    rowed = page.canvas()
    check(in_round(rowed) and differing(first, rowed) > 0, "the pad's right button did not row")
    page.press(page.at("pad-action"), POINTER_TOUCH)
    page.poll("the pad's strike", page.stats, lambda s: "taken_fish.mc8" in s["cues"], 5)
    page.check_quiet("a phone")
    page.shoot("web_phone.png")
    print("a phone: a touch opened the round, the pad rowed and struck")


def broken_install(page, site):
    """A registry without the game's key: two boxes, each holding the game until answered."""
    with open(os.path.join(site, "redizor.data"), "rb") as f:
        data = f.read()
    key = b"[HKEY_LOCAL_MACHINE\\SOFTWARE\\Apps"
    server, url = serve(site, {"/redizor.data": data.replace(key, key[:-1] + b"z")})
    try:
        page.driver.get(url)
        # The second box names the first picture it could not open.
        for text, answer_by_key in (
                ("Message: This is a problem in process of installation please reinstall", True),
                ("Can't load this image1!: \\image\\n_set_scr.dc8", False)):
            shown = page.poll("a message box", lambda: page.js(DIALOG), bool, 20)
            check(shown == text, f"the page's message box says {shown!r}, not {text!r}")
            time.sleep(0.5)  # the program must still be waiting for the answer
            check(page.js(DIALOG) == text and page.stats()["ended"] is None,
                  "the box closed, or the game went on, unanswered")
            page.key(Keys.ENTER) if answer_by_key else page.press(page.at("dialog-ok"))
            page.poll("the box closing", lambda: page.js(DIALOG), lambda v, t=text: v != t, 5)
        ended = page.poll("the game's end", page.stats, lambda s: s["ended"] is not None, 10)
        check(ended["ended"] == 1, f"the game's end was reported as {ended['ended']}, not 1")
        check(page.js("return !document.getElementById('ended').hidden"),
              "the page does not say that the game has stopped")
        print("a broken install: both boxes shown and answered, the game stopped (1)")
    finally:
        server.shutdown()


def installed(page, site, titles, in_round):
    """The installable app: its manifest and icons; the site cached on the first visit, so
    that a start without the network plays; a new build's cache replacing the old one."""
    server, url = serve(site)
    try:
        page.driver.get(url)
        page.wait_for("the title", titles.__contains__, 30)
        problems = page.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        check(not problems["installabilityErrors"], f"not installable: {problems}")
        links = page.js(LINKS)
        manifest = json.load(urllib.request.urlopen(links["manifest"]))
        check(manifest["orientation"] == "portrait", f"the manifest: {manifest}")
        # Maskable icons, and iOS's, which shows clear pixels black, are opaque to the edges.
        for icon in manifest["icons"] + [{"src": links["apple-touch-icon"], "sizes": "180x180",
                                          "purpose": "maskable"}]:
            src = urllib.parse.urljoin(links["manifest"], icon["src"])
            image = Image.open(urllib.request.urlopen(src)).convert("RGBA")
            opaque = image.getextrema()[3][0] == 255
            check(f"{image.width}x{image.height}" == icon["sizes"] and
                  opaque >= ("maskable" in icon.get("purpose", "")), f"the icon {icon}")

        worker = urllib.request.urlopen(url.replace("index.html", "sw.js")).read().decode()
        name = re.search(r"redizor-\w+", worker)[0]
        files = sorted(set(os.listdir(site)) - {"sw.js"})
        page.poll("the site cached", lambda: page.js(CACHES),
                  {"worker": "activated", name: files}.__eq__, 20)
        server.shutdown()
        server.server_close()
        page.driver.refresh()
        page.wait_for("the title without the network", titles.__contains__, 15)
        page.press(page.at("screen", START_AREA))
        page.wait_for("the round without the network", in_round, 15)

        # A new build, found at the next start, replaces the old cache.
        server, url = serve(site, {"/sw.js": worker.replace(name, "redizor-next").encode()},
                            server.server_address[1])
        page.driver.get(url)
        page.poll("the new build's cache", lambda: page.js(CACHES),
                  {"worker": "activated", "redizor-next": files}.__eq__, 60)
        page.check_quiet("the installed app")
        print("installable; the site cached, started and played offline; a new build took over")
    finally:
        server.shutdown()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", required=True)
    parser.add_argument("--redizor", required=True, help="the desktop build's binary")
    parser.add_argument("--device", required=True)
    parser.add_argument("--screenshots", help="folder for screenshots of the page")
    args = parser.parse_args()

    # The flag on the title waves through three pictures, one every three passes.
    titles = set(headless_frames(args.redizor, args.device, range(100, 109)))
    # The round's still parts (its gauges and buttons) are what stay put across a round in
    # which the boat rows right, the scene scrolling, and strikes.
    x, y = START_AREA
    rounds = headless_frames(args.redizor, args.device, range(TAP_PASS + 50, TAP_PASS + 250, 10),
                             [f"{TAP_PASS} pendown {x} {y}", f"{TAP_PASS + 1} penup {x} {y}",
                              f"{TAP_PASS + 80} keydown 39", f"{TAP_PASS + 140} keyup 39",
                              f"{TAP_PASS + 160} keydown 13", f"{TAP_PASS + 161} keyup 13"])
    still = [i for i, p in enumerate(rounds[0]) if all(r[i] == p for r in rounds)]

    # Fish swim where the browser's real clock puts them, so a few of the runner's still
    # pixels are covered; the title matches under half of them, the other screens none.
    def in_round(canvas):
        same = sum(canvas[i] == rounds[0][i] for i in still)
        return same > 0.95 * len(still) and canvas not in titles

    server, url = serve(args.site)
    try:
        check(len(still) >= 2000, f"only {len(still)} pixels of the round stay put")
        check(shutil.which("chromium") and shutil.which("chromedriver"),
              "no chromium or chromedriver: bash scripts/setup.sh --web installs them")
        with chromium() as driver:
            page = Page(driver, args.screenshots)
            play(page, url, titles, in_round)
            broken_install(page, args.site)
            installed(page, args.site, titles, in_round)
        with chromium(phone=True) as driver:
            phone(Page(driver, args.screenshots), url, titles, in_round)
    except Failure as failure:
        print(f"browser test FAILED: {failure}")
        return 1
    finally:
        server.shutdown()
    print("browser test passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
