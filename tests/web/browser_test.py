#!/usr/bin/env python3
"""The web build played in headless Chromium, the way a player would: the site is served on
127.0.0.1, the page loads, the title must be exactly the frame the headless runner draws, a
tap on the start area must open a round, holding the right key and striking must change it,
and a second load of the page must bring the title back.

    browser_test.py --site build-web/site --redizor build/redizor --device build/device
                    [--screenshots DIR]
"""

import argparse
import base64
import functools
import http.server
import os
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402
import frames  # noqa: E402

# The title's start area and the pass at which the reference round is tapped open.
START_AREA = (10, 225)
TAP_PASS = 150
CANVAS_PIXELS = """(() => {
  const c = document.getElementById('screen');
  if (!c || c.hidden || c.width !== 240) return null;
  const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  let s = '';
  for (let i = 0; i < d.length; i += 0x8000) s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
  return btoa(s);
})()"""


class Failure(Exception):
    pass


def serve(site, replaced=None):
    """Serves the site on 127.0.0.1; replaced maps a path to the bytes served instead."""
    replaced = replaced or {}

    class Quiet(http.server.SimpleHTTPRequestHandler):
        extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                          ".wasm": "application/wasm", ".data": "application/octet-stream"}

        def do_GET(self):
            body = replaced.get(self.path)
            if body is None:
                return super().do_GET()
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, *args):
            pass

    handler = functools.partial(Quiet, directory=site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class Page:
    def __init__(self, browser):
        self.browser = browser

    def value(self, expression):
        """The expression's value, or None while a navigation has no page to ask yet."""
        try:
            return self.browser.evaluate(expression)
        except cdp.BrowserError:
            return None

    def poll(self, expression, until, timeout):
        deadline = time.monotonic() + timeout
        value = self.value(expression)
        while not until(value) and time.monotonic() < deadline:
            time.sleep(0.1)
            value = self.value(expression)
        return value

    def canvas(self):
        encoded = self.value(CANVAS_PIXELS)
        return frames.rgb_of_rgba(base64.b64decode(encoded)) if encoded else None

    def wait_for(self, what, test, timeout):
        deadline = time.monotonic() + timeout
        last = None
        while time.monotonic() < deadline:
            last = self.canvas()
            if last is not None and test(last):
                return last
            time.sleep(0.1)
        errors = self.browser.page_errors()
        raise Failure(f"{what}: not seen within {timeout} s" +
                      (f"; the page reported: {errors}" if errors else ""))

    def client_to_page(self, x, y):
        rect = self.browser.evaluate(
            "(() => { const r = document.getElementById('screen').getBoundingClientRect();"
            " return [r.left, r.top, r.width, r.height]; })()")
        left, top, width, height = rect
        return (left + (x + 0.5) * width / frames.WIDTH, top + (y + 0.5) * height / frames.HEIGHT)

    def tap(self, x, y):
        px, py = self.client_to_page(x, y)
        for kind in ("mousePressed", "mouseReleased"):
            self.browser.call("Input.dispatchMouseEvent", {"type": kind, "x": px, "y": py,
                                                           "button": "left", "clickCount": 1})

    def key(self, kind, key, code, vk):
        self.browser.call("Input.dispatchKeyEvent", {"type": kind, "key": key, "code": code,
                                                     "windowsVirtualKeyCode": vk})

    def stats(self):
        return self.browser.evaluate("JSON.parse(JSON.stringify(RedizorPage.stats))")

    def screenshot(self, path):
        shot = self.browser.call("Page.captureScreenshot", {"format": "png"})
        with open(path, "wb") as f:
            f.write(base64.b64decode(shot["data"]))


def check(condition, message):
    if not condition:
        raise Failure(message)


def play(page, url, refs, screenshots):
    titles, rounds, round_mask = refs
    is_title = lambda c: c in titles  # noqa: E731
    page.browser.call("Page.navigate", {"url": url})
    title = page.wait_for("the title, pixel for pixel as the headless runner draws it",
                          is_title, 30)
    print("title shown, equal to a frame of the headless runner")
    if screenshots:
        page.screenshot(os.path.join(screenshots, "web_title.png"))

    page.tap(*START_AREA)
    # Fish swim where the browser's real clock puts them, so a few of the runner's still
    # pixels are covered; the title matches under half of them, the other screens none.
    in_round = lambda c: (frames.share_matching(c, rounds[0], round_mask) > 0.95  # noqa: E731
                          and not is_title(c))
    first = page.wait_for("the round after a tap on the start area", in_round, 15)
    print(f"round shown: {frames.count_differing(first, title)} pixels differ from the title")

    # The browser shows the handheld's 25 frames a second, no more (an unpaced loop) and not
    # many fewer (a wait that gives the browser too much).
    before = page.stats()["frames"]
    time.sleep(2.0)
    shown = page.stats()["frames"] - before
    check(35 <= shown <= 56, f"{shown} frames shown in 2 s of the round, not about 50")
    print(f"{shown} frames in 2 s")

    page.key("keyDown", "ArrowRight", "ArrowRight", 39)
    time.sleep(1.5)
    rowed = page.canvas()
    page.key("keyUp", "ArrowRight", "ArrowRight", 39)
    check(in_round(rowed), "the round is no longer shown while the right key is held (still "
          f"parts matching: {frames.share_matching(rowed, rounds[0], round_mask):.3f})")
    moved = frames.count_differing(first, rowed)
    check(moved > 0, "holding the right key for 1.5 s changed nothing on the screen")

    page.key("keyDown", "Enter", "Enter", 13)
    page.key("keyUp", "Enter", "Enter", 13)
    time.sleep(1.0)
    struck = page.canvas()
    check(in_round(struck), "the round is no longer shown after the strike (still parts "
          f"matching: {frames.share_matching(struck, rounds[0], round_mask):.3f})")
    check(frames.count_differing(rowed, struck) > 0, "the strike changed nothing on the screen")
    print(f"right key held: {moved} pixels changed; strike: "
          f"{frames.count_differing(rowed, struck)} more")
    if screenshots:
        page.screenshot(os.path.join(screenshots, "web_round.png"))

    stats = page.stats()
    for cue in ("start.mc8", "n_taken_succ.mc8", "taken_fish.mc8"):
        check(cue in stats["cues"], f"the cue {cue} was not played; played: {stats['cues']}")
    check(stats["decodedCues"] >= 2, f"Web Audio decoded {stats['decodedCues']} cues")
    check(not stats["dialogs"], f"message boxes were shown: {stats['dialogs']}")
    errors = page.browser.page_errors()
    check(not errors, f"the page reported errors: {errors}")
    print(f"{stats['frames']} frames shown, cues {stats['cues']}, "
          f"{stats['decodedCues']} decoded")


def phone(browser, url, refs, screenshots):
    """A phone's screen: touches are the stylus, the on-screen pad the keys."""
    titles, rounds, round_mask = refs
    browser.call("Emulation.setDeviceMetricsOverride",
                 {"width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True})
    browser.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
    try:
        page = Page(browser)
        browser.call("Page.navigate", {"url": url})
        page.wait_for("the title on a phone", lambda c: c in titles, 30)
        check(browser.evaluate("!document.getElementById('pad').hidden"),
              "no on-screen pad on a touch screen")
        width = browser.evaluate("document.getElementById('screen').getBoundingClientRect().width")
        check(abs(width * 3 - 240 * 4) < 0.01,
              f"the canvas is {width} CSS pixels wide, not 4 device pixels a game pixel")

        def touch(kind, x=0, y=0):
            points = [{"x": x, "y": y, "id": 1}] if kind != "touchEnd" else []
            browser.call("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

        touch("touchStart", *page.client_to_page(*START_AREA))
        touch("touchEnd")
        in_round = lambda c: frames.share_matching(c, rounds[0], round_mask) > 0.95  # noqa: E731
        first = page.wait_for("the round after a touch on the start area", in_round, 15)

        def centre(element):
            return browser.evaluate(
                f"(() => {{ const r = document.getElementById('{element}')"
                ".getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2];"
                " })()")

        touch("touchStart", *centre("pad-right"))
        time.sleep(1.5)
        touch("touchEnd")
        rowed = page.canvas()
        check(in_round(rowed) and frames.count_differing(first, rowed) > 0,
              "holding the pad's right button did not row on")
        touch("touchStart", *centre("pad-action"))
        touch("touchEnd")
        time.sleep(0.5)
        check("taken_fish.mc8" in page.stats()["cues"], "the pad's action button did not strike")
        errors = browser.page_errors()
        check(not errors, f"the page reported errors: {errors}")
        if screenshots:
            page.screenshot(os.path.join(screenshots, "web_phone.png"))
        print("a phone: a touch opened the round, the pad rowed and struck")
    finally:
        browser.call("Emulation.setTouchEmulationEnabled", {"enabled": False})
        browser.call("Emulation.clearDeviceMetricsOverride")


def broken_install(browser, site):
    """A device whose registry lacks the game's key: the game's two boxes are shown in the
    page, each holds the program until answered, and the page then says the game stopped."""
    with open(os.path.join(site, "redizor.data"), "rb") as f:
        data = f.read()
    key = b"[HKEY_LOCAL_MACHINE\\SOFTWARE\\Apps"
    check(data.count(key) == 1, "the registry's key is not in the data pack once")
    server = serve(site, {"/redizor.data": data.replace(key, key.replace(b"Apps", b"Appz"))})
    try:
        page = Page(browser)
        browser.call("Page.navigate",
                     {"url": f"http://127.0.0.1:{server.server_address[1]}/index.html"})
        dialog_text = ("(() => { const d = document.getElementById('dialog');"
                       " return !d || d.hidden ? null :"
                       " document.getElementById('dialog-caption').textContent + ': ' +"
                       " document.getElementById('dialog-text').textContent; })()")
        # The second box names the first picture it could not open.
        answers = [("Message: This is a problem in process of installation please reinstall",
                    "key"),
                   ("Can't load this image1!: \\image\\n_set_scr.dc8", "click")]
        for text, answer in answers:
            shown = page.poll(dialog_text, lambda v: v is not None, 20)
            check(shown == text, f"the page's message box says {shown!r}, not {text!r}")
            time.sleep(0.5)  # the program must still be waiting for the answer
            check(browser.evaluate(dialog_text) == text, "the box closed unanswered")
            check(page.stats()["ended"] is None, "the game went on past an unanswered box")
            if answer == "key":
                page.key("keyDown", "Enter", "Enter", 13)
                page.key("keyUp", "Enter", "Enter", 13)
            else:
                browser.evaluate("document.getElementById('dialog-ok').click()")
            page.poll(dialog_text, lambda v, t=text: v != t, 5)
        ended = page.poll("RedizorPage.stats.ended", lambda v: v is not None, 10)
        check(ended not in (None, 0), f"the game's end was reported as {ended}, not a failure")
        check(browser.evaluate("!document.getElementById('ended').hidden"),
              "the page does not say that the game has stopped")
        print(f"a broken install: both boxes shown and answered, the game stopped ({ended})")
    finally:
        server.shutdown()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", required=True)
    parser.add_argument("--redizor", required=True, help="the desktop build's binary")
    parser.add_argument("--device", required=True)
    parser.add_argument("--screenshots", help="folder for screenshots of the page")
    args = parser.parse_args()
    sys.stdout.reconfigure(line_buffering=True)

    chromium = cdp.find_chromium()
    if chromium is None:
        print("browser test: no Chromium found", file=sys.stderr)
        return 1
    work = tempfile.mkdtemp(prefix="redizor-web-test-")
    # The flag on the title waves through three pictures, one every three passes.
    titles = set(frames.headless_frames(args.redizor, args.device, work, list(range(100, 109))))
    # The round's still parts (its gauges and buttons) are what stay put across a round in
    # which the boat rows right, the scene scrolling, and strikes.
    rounds = frames.headless_frames(args.redizor, args.device, work,
                                    list(range(TAP_PASS + 50, TAP_PASS + 250, 10)),
                                    [f"{TAP_PASS} pendown {START_AREA[0]} {START_AREA[1]}",
                                     f"{TAP_PASS + 1} penup {START_AREA[0]} {START_AREA[1]}",
                                     f"{TAP_PASS + 80} keydown 39", f"{TAP_PASS + 140} keyup 39",
                                     f"{TAP_PASS + 160} keydown 13",
                                     f"{TAP_PASS + 161} keyup 13"])
    round_mask = frames.static_mask(rounds)
    if len(round_mask) < 2000:
        print(f"browser test: only {len(round_mask)} pixels of the round stay put", file=sys.stderr)
        return 1
    if args.screenshots:
        os.makedirs(args.screenshots, exist_ok=True)

    server = serve(args.site)
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    browser = cdp.Browser(chromium)
    try:
        browser.open_page()
        page = Page(browser)
        print(f"first load of {url}")
        play(page, url, (titles, rounds, round_mask), args.screenshots)
        print("second load")
        browser.events.clear()
        browser.call("Page.reload", {"ignoreCache": False})
        page.wait_for("the title on the second load", lambda c: c in titles, 30)
        stats = page.stats()
        check(stats["cues"][:1] == ["start.mc8"] and "taken_fish.mc8" not in stats["cues"],
              f"the second load did not start afresh: cues {stats['cues']}")
        errors = browser.page_errors()
        check(not errors, f"the second load reported errors: {errors}")
        print("title shown again")
        browser.events.clear()
        phone(browser, url, (titles, rounds, round_mask), args.screenshots)
        broken_install(browser, args.site)
    except (Failure, cdp.BrowserError) as failure:
        print(f"browser test FAILED: {failure}")
        return 1
    finally:
        browser.close()
        server.shutdown()
    print("browser test passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
