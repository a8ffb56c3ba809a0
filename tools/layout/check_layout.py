#!/usr/bin/env python3
"""Opens every scene and every window, panel and tab a player can open there, in each language,
and runs the game's `layout-check` on each: a button or text covered by a later-drawn opaque
picture, a picture or text outside the 720x1280 screen, a text too big for its box or drawn
smaller than 14 px, a text drawn over another. Prints every finding as
"scene | window | language | kind | object path | detail" and fails on any finding that the
exceptions below do not name.

    tools/layout/check_layout.py [--binary build/veltrana] [--lang en ...] [--only SCENE/WINDOW] [-j N]
                                 [--shots DIR]   (a screenshot of each screen too, to look at)
"""
import argparse
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile

LANGS = ["en", "ru", "de", "fr", "es", "pt", "pl"]

# A camp after the guides, with something in the storage and each camp object standing.
DONE_GUIDES = [
    ("int", "TutorialConstructor.Step", 25), ("int", "TutorialConstructorBasics.Step", 3),
    ("int", "TutorialMap.Step", 3), ("int", "TutorialConstructorSea.Step", 7),
    ("int", "TutorialConstructorTasks.Step", 7), ("int", "TutorialConstructorRequirment.Step", 3),
    ("int", "FirstPointInstantiated.Stone", 1), ("int", "FirstPointInstantiated.Bonfire", 1),
    ("int", "FirstPointInstantiated.Equip", 1), ("int", "FirstPointInstantiated.Usage", 1),
    ("int", "Stone.AlredyLaunched", 1),
]
CAMP = DONE_GUIDES + [
    ("int", "BuildedBuild0", 1), ("int", "BuildedBuild1", 1), ("int", "BuildedBuild2", 1),
    ("int", "OpenedCampButtonStorage", 1), ("int", "OpenedCampButtonBonfire", 1),
    ("int", "OpenedCampButtonStone", 1), ("int", "OpenedCampButtonAbatis", 1),
    ("int", "PersonResources.Branches", 30), ("int", "PersonResources.Wood", 30),
    ("int", "PersonResources.Rope", 8), ("int", "PersonResources.PieceOfMetal", 6),
    ("int", "PersonResources.Lance", 2), ("int", "PersonResources.Crystals", 200),
    ("int", "PersonResources.Meat", 3), ("int", "PersonResources.Water", 2),
    # The story past the torch's and the lance's missions: most recipes show.
    ("int", "Tasks.CurrentMission", 13),
]
# A bonfire build running, half done.
RUNNING_BUILD = [("int", "TutorialConstructor.Step", 25), ("int", "TutorialConstructorBasics.Step", 3),
                 ("int", "TutorialMap.Step", 3), ("int", "TutorialConstructorSea.Step", 7),
                 ("int", "PersonResources.Branches", 30), ("int", "PersonResources.Crystals", 200)]
# A level after its first play: its own guide has been read.
LEVEL_DONE = DONE_GUIDES + [("int", "Bush.Tutorial.Step.2", 1), ("int", "Bush.Tutorial.Step.3.Bush", 1),
                            ("int", "Tutorial.Play", 1), ("int", "Bush.FirstTimeReward", 1)]
LEVELS = ["Bush", "Fruit", "Airplane", "Forest", "River", "Mountain", "Bog", "Bay", "Glade"]

# (scene, window, prefs, script lines before the check). Each opens one thing a player can open.
CASES = [
    ("Start", "consent", [], []),
    ("Start", "consent-unticked-accept", [], ["tap Canvas/Consent/Card/Apply/Accept", "frames 10"]),
    ("Start", "menu", [], ["tap Canvas/Consent/Card/Policy/Box", "tap Canvas/Consent/Card/Apply/Accept", "frames 30"]),
    ("Start", "settings", [], ["tap Canvas/Consent/Card/Policy/Box", "tap Canvas/Consent/Card/Apply/Accept",
                               "frames 10", "tap Canvas/BottomBar/Settings/Button", "frames 20"]),
    ("Start", "shop", [], ["tap Canvas/Consent/Card/Policy/Box", "tap Canvas/Consent/Card/Apply/Accept",
                           "frames 10", "tap Canvas/BottomBar/Shop/Button", "frames 20"]),
    ("Start", "shop-video", [], ["tap Canvas/Consent/Card/Policy/Box", "tap Canvas/Consent/Card/Apply/Accept",
                                 "frames 10", "tap Canvas/BottomBar/Shop/Button", "frames 10",
                                 "tap Canvas/ShopWindow/Card/Video", "tap Canvas/ShopWindow/Card/Confirm", "wait 1.5"]),
    ("Start", "shop-video-done", [], ["tap Canvas/Consent/Card/Policy/Box", "tap Canvas/Consent/Card/Apply/Accept",
                                      "frames 10", "tap Canvas/BottomBar/Shop/Button", "frames 10",
                                      "tap Canvas/ShopWindow/Card/Video", "tap Canvas/ShopWindow/Card/Confirm", "wait 8"]),
    ("Comics", "first", [], []),
    ("Home", "guide", [], []),
    ("Home", "camp", CAMP, []),
    ("Home", "build-preview", DONE_GUIDES, ["tap Canvas/BuildWindow/Panel/Build0", "frames 10"]),
    ("Home", "build-running", RUNNING_BUILD, ["tap Canvas/BuildWindow/Panel/Build0", "frames 5",
                                               "tap Canvas/BuildPreview/Card/BuildButton", "wait 3"]),
    ("Home", "build-speed-up", RUNNING_BUILD, ["tap Canvas/BuildWindow/Panel/Build0", "frames 5",
                                                "tap Canvas/BuildPreview/Card/BuildButton", "wait 2",
                                                "tap Canvas/BuildWindow/Panel/Build0/SpeedUp", "frames 10"]),
    ("Home", "build-cost-info", DONE_GUIDES, ["tap Canvas/BuildWindow/Panel/Build0/Cost/Icon0", "frames 10"]),
    ("Home", "fence-cost-info", DONE_GUIDES, ["tap Canvas/BuildWindow/Panel/Build2/Cost/Icon2", "frames 10"]),
    ("Home", "storage", CAMP, ["tap Canvas/BottomBar/Storage", "frames 20"]),
    ("Home", "storage-upgrade", CAMP, ["tap Canvas/BottomBar/Storage", "frames 5",
                                       "tap Canvas/StorageWindow/Card/TabUpgrade", "frames 20"]),
    ("Home", "storage-item", CAMP, ["tap Canvas/BottomBar/Storage", "frames 5",
                                    "tap \"Canvas/StorageWindow/Card/Grid/Content/ButtonContent (3)\"", "frames 20"]),
    ("Home", "storage-equipped", CAMP, ["tap Canvas/BottomBar/Storage", "frames 5",
                                        "tap \"Canvas/StorageWindow/Card/Grid/Content/ButtonContent (3)\"", "frames 5",
                                        "tap Canvas/StorageWindow/ItemPreview/Card/Equip", "frames 5",
                                        "tap Canvas/StorageWindow/Card/Grid/Slot0/Item", "frames 20"]),
    ("Home", "storage-slot", CAMP, ["tap Canvas/BottomBar/Storage", "frames 5",
                                    "tap Canvas/StorageWindow/Card/Grid/Slot1/Lock", "frames 20"]),
    ("Home", "bonfire-craft", CAMP, ["tap Canvas/BottomBar/Bonfire", "frames 20"]),
    ("Home", "bonfire-upgrade", CAMP, ["tap Canvas/BottomBar/Bonfire", "frames 5",
                                       "tap Canvas/BonfireWindow/Card/TabUpgrade", "frames 20"]),
    ("Home", "bonfire-recipe", CAMP, ["tap Canvas/BottomBar/Bonfire", "frames 5",
                                      "tap Canvas/BonfireWindow/Card/Craft/Recipe0", "frames 20"]),
    ("Home", "workbench-speed-up", CAMP, ["tap Canvas/BottomBar/Workbench", "frames 5",
                                          "tap Canvas/StoneWindow/Card/Craft/Recipe0", "frames 5",
                                          "tap Canvas/StoneWindow/CraftPreview/Card/CraftButton", "wait 2",
                                          "tap Canvas/StoneWindow/Card/Craft/Point0/Job", "frames 10"]),
    ("Home", "workbench-craft", CAMP, ["tap Canvas/BottomBar/Workbench", "frames 20"]),
    ("Home", "workbench-upgrade", CAMP, ["tap Canvas/BottomBar/Workbench", "frames 5",
                                         "tap Canvas/StoneWindow/Card/TabUpgrade", "frames 20"]),
    ("Home", "workbench-recipe", CAMP, ["tap Canvas/BottomBar/Workbench", "frames 5",
                                        "tap Canvas/StoneWindow/Card/Craft/Recipe0", "frames 20"]),
    ("Home", "workbench-running", CAMP, ["tap Canvas/BottomBar/Workbench", "frames 5",
                                         "tap Canvas/StoneWindow/Card/Craft/Recipe0", "frames 5",
                                         "tap Canvas/StoneWindow/CraftPreview/Card/CraftButton", "wait 2"]),
    ("Home", "fence-craft", CAMP, ["tap Canvas/BottomBar/Fence", "frames 20"]),
    ("Home", "fence-upgrade", CAMP, ["tap Canvas/BottomBar/Fence", "frames 5",
                                     "tap Canvas/AbatisWindow/Card/TabUpgrade", "frames 20"]),
    ("Home", "shop", CAMP, ["tap Canvas/ShopButton", "frames 20"]),
    ("Home", "tasks", CAMP, ["tap Canvas/MissionButton", "frames 30"]),
    ("Map", "guide", [], []),
    ("Map", "map", DONE_GUIDES, []),
    ("Map", "enter-bush", DONE_GUIDES, ["tap Canvas/Island/Bush", "frames 30"]),
    ("Map", "tasks", DONE_GUIDES, ["tap Canvas/MissionButton", "frames 30"]),
    ("Event", "first-visit", [], []),
    ("Event", "beach", DONE_GUIDES, []),
    ("Event", "chests", DONE_GUIDES, ["tap Windows/FirstVisit/Panel/Ok", "frames 30"]),
    ("Event", "chest-opened", DONE_GUIDES, ["tap Windows/FirstVisit/Panel/Ok", "frames 30",
                                            "tap Canvas/Chests/Chest0", "frames 60"]),
    ("Bay", "out-of-moves", LEVEL_DONE, ["autoplay 300", "frames 30"]),
    ("Bay", "out-of-moves-no-video", LEVEL_DONE, ["ads unavailable", "autoplay 300", "frames 30"]),
    ("Bush", "won", LEVEL_DONE, ["play-to-win 6", "frames 30"]),
] + [(level, "board", LEVEL_DONE, []) for level in LEVELS] + [("Bush", "guide", [], [])]

# Findings that are meant, each with its reason: (scene, window, kind, path regex, reason).
EXCEPTIONS = [
    ("Bush", "guide", "covered", r"^Canvas/HUD/LevelHUD/BottomBar/",
     "the first level's guide speaks from the bottom of the screen over the tools and Retry; "
     "they wait until it is read, and the board it points at stays clear"),
]

LINE = re.compile(r"^layout: (.*?) \| (.*?) \| (.*?) \| (.*?) \| (.*?) \| (.*)$")


def run_case(binary, lang, case, shots=None):
    scene, window, prefs, steps = case
    data = tempfile.mkdtemp(prefix="veltrana-layout-")
    try:
        script = os.path.join(data, "case.vscript")
        with open(script, "w", encoding="utf-8") as f:
            shot = "screenshot %s/%s-%s-%s.png\n" % (shots, scene, window, lang) if shots else ""
            f.write("frames 30\n" + "".join(s + "\n" for s in steps) + "frames 5\n" + shot + "layout-check " + window + "\n")
        args = [binary, "--headless", "--seed", "1", "--lang", lang, "--data-dir", data, "--scene", scene]
        for kind, key, value in prefs:
            args += ["--set-pref", kind, key, str(value)]
        args += ["--script", script]
        try:
            run = subprocess.run(args, capture_output=True, text=True, timeout=120)
        except subprocess.TimeoutExpired:
            return [], f"{scene} | {window} | {lang}: timed out"
        out = run.stdout + run.stderr
        findings = [m.groups() for m in map(LINE.match, run.stdout.splitlines()) if m]
        problem = None
        # A clean check exits 0; a check with findings prints them; anything else stopped earlier.
        if run.returncode != 0 and not findings:
            lines = [l for l in out.splitlines() if l.strip()]
            problem = f"{scene} | {window} | {lang}: the case did not reach its check: {lines[-1] if lines else ''}"
        return findings, problem
    finally:
        shutil.rmtree(data, ignore_errors=True)


def excepted(finding):
    scene, window, _, kind, path, _ = finding
    for s, w, k, p, _ in EXCEPTIONS:
        if (s in ("*", scene)) and (w in ("*", window)) and k == kind and re.search(p, path):
            return True
    return False


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--binary", default="build/veltrana")
    ap.add_argument("--lang", action="append")
    ap.add_argument("--only", help="SCENE or SCENE/WINDOW")
    ap.add_argument("-j", type=int, default=4)
    ap.add_argument("--shots", help="also write a screenshot of every screen checked into this folder")
    a = ap.parse_args()
    if a.shots:
        os.makedirs(a.shots, exist_ok=True)
    langs = a.lang or LANGS
    cases = [c for c in CASES if not a.only or a.only in (c[0], c[0] + "/" + c[1])]
    jobs = [(lang, c) for lang in langs for c in cases]
    failed, problems, shown = 0, [], 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=a.j) as pool:
        results = list(pool.map(lambda j: run_case(a.binary, j[0], j[1], a.shots and os.path.abspath(a.shots)), jobs))
    for findings, problem in results:
        if problem:
            problems.append(problem)
        for f in findings:
            ok = excepted(f)
            shown += 1
            failed += 0 if ok else 1
            print(("  (excepted) " if ok else "") + " | ".join(f))
    for p in problems:
        print("NOT CHECKED: " + p)
    print(f"{len(jobs)} screens checked, {shown} findings, {failed} not excepted, {len(problems)} not reached")
    return 1 if failed or problems else 0


if __name__ == "__main__":
    sys.exit(main())
