#!/usr/bin/env python3
"""Writes assets/scenes/Home.json, the camp on the beach, from the layout below.

The camp's windows repeat one shape per camp object (three crafting windows, four upgrade panels,
eight speed-up previews); writing them out by hand invites drift, so the scene is generated here
and the JSON is never edited by hand. Run from the project's root after changing the layout.
"""
import argparse
import json
import os
import sys

# ---- tiny scene builder: nodes know their parents, so references become scene paths ----

class N:
    def __init__(self, name, rect=None, comps=None, children=None, active=True, template=None, overrides=None, tag=None):
        self.name, self.rect, self.comps, self.tag = name, rect, comps or [], tag
        self.children, self.active, self.template, self.overrides = [], active, template, overrides
        self.parent = None
        for c in children or []:
            self.add(c)

    def add(self, child):
        child.parent = self
        self.children.append(child)
        return child

    def path(self):
        return self.name if self.parent is None else self.parent.path() + "/" + self.name

    def find(self, rel):
        node = self
        for part in rel.split("/"):
            node = next(c for c in node.children if c.name == part)
        return node


class R:  # a reference to a node, written as its path
    def __init__(self, node):
        self.node = node


def resolve(v):
    if isinstance(v, R):
        return v.node.path()
    if isinstance(v, N):
        return v.path()
    if isinstance(v, list):
        return [resolve(x) for x in v]
    if isinstance(v, dict):
        return {k: resolve(x) for k, x in v.items()}
    return v


def dump(n):
    d = {} if n.name is None else {"name": n.name}
    if n.tag:
        d["tag"] = n.tag
    if n.template:
        d["template"] = n.template
    if not n.active:
        d["active"] = False
    if n.rect:
        d["rect"] = n.rect
    if n.comps:
        d["components"] = resolve(n.comps)
    if n.overrides:
        d["overrides"] = resolve(n.overrides)
    if n.children:
        d["children"] = [dump(c) for c in n.children]
    return d


def rect(anchor="center", pos=(0, 0), size=(100, 100), pivot=None):
    r = {"anchor": anchor, "pos": list(pos), "size": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def img(sprite=None, color="#ffffffff", ray=False, aspect=False):
    c = {"type": "Image", "color": color, "raycastTarget": ray}
    if sprite:
        c["sprite"] = sprite
    if aspect:
        c["preserveAspect"] = True
    return c


def txt(text="", size=30, color="#3b2a17ff", bold=False, align=None, rich=False, outline=False):
    c = {"type": "RichText" if rich else "Text", "text": text, "fontSize": size, "color": color,
         "raycastTarget": False, "bestFit": True, "bestFitMinSize": 14}
    if bold:
        c["bold"] = True
    if align:
        c["alignment"] = align
    if outline:
        c["outline"] = True
    return c


def key(k):
    return {"type": "LocalizedText", "key": k}


def call(target, comp, method, arg=None):
    c = {"target": R(target) if isinstance(target, N) else target, "component": comp, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


def button(*calls, interactable=True):
    c = {"type": "Button", "onClick": list(calls)}
    if not interactable:
        c["interactable"] = False
    return c


def label(name, k=None, text="", anchor="center", pos=(0, 0), size=(300, 50), fs=30, color="#3b2a17ff", bold=False,
          align=None, active=True):
    comps = [txt(text, fs, color, bold, align)]
    if k:
        comps.append(key(k))
    return N(name, rect(anchor, pos, size), comps, active=active)


def icon(name, sprite, anchor="center", pos=(0, 0), size=(80, 80), active=True, color="#ffffffff"):
    return N(name, rect(anchor, pos, size), [img(sprite, color, aspect=True)], active=active)


CARD = "#fff3dcff"
INK = "#3b2a17ff"
GREEN = "#5aa844ff"
BLUE = "#2f8fd0ff"
ORANGE = "#e98b2aff"
BROWN = "#8a5a32ff"
DIM = "#0a0f14a6"
PRICED = "InteractiveObjects"  # the tag the long-lived price keeper looks for
SLOT_PRICE = 3  # crystals for one more equipment slot


def pill_button(name, k, color, calls, anchor="center", pos=(0, 0), size=(260, 84), fs=34, text="", interactable=True,
                active=True, emoji=None):
    n = N(name, rect(anchor, pos, size), [img("shape:rounded@40", color, ray=True), button(*calls, interactable=interactable)],
          active=active)
    if emoji:
        n.add(icon("Icon", "emoji:" + emoji, "left", (36, 0), (56, 56)))
        n.add(label("Text", k, text, "stretch", (24, 0), (-64, 0), fs, "#ffffffff", True))
    else:
        n.add(label("Text", k, text, "stretch", (0, 0), (-16, 0), fs, "#ffffffff", True))
    return n


def close_button(hub, pos=(-40, -40)):
    n = N("Close", rect("topright", pos, (68, 68)), [img("shape:circle", "#c9a97aff", ray=True),
                                                       button(call(hub, "CampManager", "ButtonCloseAll"))])
    n.add(label("Text", None, "✕", "stretch", (0, 0), (0, 0), 36, "#fff8e7ff", True))
    return n


def slider(name, anchor="bottom", pos=(0, 0), size=(200, 18), active=False, color="#f2c230ff"):
    s = N(name, rect(anchor, pos, size), [], active=active)
    s.comps.append(img("shape:rounded@9", "#00000055"))
    fill = s.add(N("Fill", {"anchor": "stretch", "pos": [0, 0], "size": [0, 0]}, [img("shape:rounded@9", color)]))
    s.comps.append({"type": "Slider", "interactable": False, "minValue": 0, "maxValue": 1, "value": 0, "fillRect": R(fill),
                    "transition": "None"})
    return s


def modal(name, size, active=False):
    """A full-screen dim with a card in the middle; returns (root, card)."""
    root = N(name, {"anchor": "stretch", "pos": [0, 0], "size": [0, 0]},
             [{"type": "Canvas", "sortingOrder": 300, "overrideSorting": True}, {"type": "GraphicRaycaster"}, img(None, DIM, ray=True),
              {"type": "SearchWindow"}], active=active)
    card = root.add(N("Card", rect("center", (0, 0), size), [img("shape:rounded@44", CARD, ray=True)]))
    return root, card


def boost_preview(owner_node, comp, crystals_method, video_method, close_method):
    root, card = modal("BoostPreview", (560, 520))
    card.add(icon("Icon", "emoji:⏳", "top", (0, -90), (120, 120)))
    card.add(label("Title", "Camp.Storage.Acelerate.1", "", "top", (0, -190), (480, 60), 40, INK, True))
    x = N("Close", rect("topright", (-40, -40), (68, 68)), [img("shape:circle", "#c9a97aff", ray=True),
                                                             button(call(owner_node, comp, close_method))])
    x.add(label("Text", None, "✕", "stretch", (0, 0), (0, 0), 36, "#fff8e7ff", True))
    card.add(x)
    cr = N("Crystals", rect("bottom", (0, 170), (420, 96)), [img("shape:rounded@48", BLUE, ray=True),
                                                             button(call(owner_node, comp, crystals_method))])
    price = cr.add(N("Price", rect("stretch", (0, 0), (-20, 0)), [txt("0 |crystal", 42, "#ffffffff", True, rich=True)]))
    card.add(cr)
    # The video says what it takes off the job (CampJobComponent::decimSeconds_ADS).
    vid = pill_button("Video", "Camp.Home.VideoSpeedUp", GREEN, [call(owner_node, comp, video_method)], "bottom", (0, 56),
                      (420, 96), 36, emoji="🎬")
    card.add(vid)
    return root, cr, vid, price


def cost_row(parent, name, count, anchor="center", pos=(0, 0), step=96, size=56, fs=24):
    row = parent.add(N(name, rect(anchor, pos, (step * count, size + 36)), []))
    icons, texts = [], []
    for i in range(count):
        x = -step * (count - 1) / 2 + step * i
        icons.append(row.add(N("Icon%d" % i, rect("center", (x, 14), (size, size)), [img(None, "#ffffffff", ray=True, aspect=True)])))
        texts.append(row.add(label("Count%d" % i, None, "", "center", (x, -size / 2 - 4), (step, 30), fs, INK, True)))
    return {"ResoursesImages": [R(i) for i in icons], "ResoursesText": [R(t) for t in texts]}


# ---------------------------------- the scene ----------------------------------

objects = []


def root(n):
    objects.append(n)
    return n


root(N("Language", None, [{"type": "LanguageButton"}]))
root(N("StateControl", template="Survivor/StateControl"))
root(N("ComaState", template="Survivor/ComaState"))
# The video, push and analytics services come with the long-lived group that every scene load brings.
sounds = root(N("Sounds", None, [{"type": "AudioSource", "category": "sound", "playOnAwake": False, "volume": 0.15},
                                 {"type": "Sounds"}]))
buttons_obj = root(N("Buttons", None, [{"type": "ButtonMethods", "Android": "Android"}]))
root(N("BoostsKeeper", None, [{"type": "BoostsKeeper"}]))
root(N("ResourceInfo", None, [{"type": "ContextWindowInstantiateDynamic", "WindowPrefabInformation": "Camp/InfoWindow"}]))
# The camp's logic objects and the canvas refer to each other, so the logic lives in the canvas's
# tree (paths resolve once a whole tree exists); it is added last, the hub at its very end.
logic = N("Camp")
build_logic = logic.add(N("Build"))
hub = N("Hub")

energy = root(N("EnergyWindow", template="Survivor/EnergyWindow", active=False))
# The missions' windows sit on their own canvas above the camp's.
missions = root(N("Missions", {"anchor": "stretch"}, [{"type": "Canvas", "sortingOrder": 20}, {"type": "CanvasScaler"},
                                                      {"type": "GraphicRaycaster"}]))
final_set = missions.add(N("FinalSet", template="World/FinalSet"))
end_episode = missions.add(N("EndEpisode", template="World/EndEpisode"))
radio_win = missions.add(N("RadioWindow", template="World/RadioWindow"))
wolf_win = missions.add(N("WolfWindow", template="World/WolfWindow"))
task_win = missions.add(N("TaskWindow", template="World/TaskWindow", comps=[
    {"type": "UITasks", "FinalSet": R(final_set), "EndEpisode": R(end_episode), "RadioWindow": R(radio_win),
     "WolfWindow": R(wolf_win)}]))
missions.add(N("ChooseWindow", template="World/ChooseWindow", comps=[{"type": "UIChoose", "UITasks": R(task_win)}]))
canvas = root(N("Canvas", {"anchor": "stretch", "pos": [0, 0], "size": [0, 0]},
                [{"type": "Canvas", "sortingOrder": 0}, {"type": "CanvasScaler"}, {"type": "GraphicRaycaster"}]))
coma = root(N("Coma", template="Survivor/ComaPanel"))
# In a coma the map button shows the coma's offer instead of leaving.
buttons_obj.comps[0]["ComaAd"] = "Coma/Panel"
root(N("BleedOrPoisonPanel", template="Survivor/BleedOrPoisonPanel"))
root(N("Tasks", template="World/Tasks"))
credits = root(N("Credits", template="World/Credits", active=False))
credits2 = root(N("CreditsEpisode2", template="World/Credits", active=False, overrides={
    "Title": {"components": [key("Credits.Title2")]}, "Story": {"components": [key("Credits.Story2")]},
    "Next": {"components": [key("Credits.Next2")]}, "Mountain": {"components": [{"type": "Image", "sprite": "emoji:🗼"}]},
    "Radio": {"components": [{"type": "Image", "sprite": "emoji:🚁"}]}}))
# The camp's tutorials; their first-window launcher is also the one that plays each episode's credits.
root(N(None, template="Tutorials/Home", overrides={
    "Launchers": {"components": [{"type": "TutorialControlFirstWindow", "Credits": R(credits), "CreditsEpisode2": R(credits2)}]}}))

# The beach.
canvas.add(N("Sky", {"anchor": "stretch", "pos": [0, 0], "size": [0, 0]}, [img("shape:gradient", "#7cc6e0ff")]))
canvas.add(N("Sun", rect("topright", (-120, -250), (120, 120)), [img("shape:circle", "#ffe08aff")]))
canvas.add(N("Sea", rect("bottomstretch", (0, 800), (0, 170), (0.5, 0)), [img("shape:gradient", "#2f9fc4ff")]))
canvas.add(N("Foam", rect("bottomstretch", (0, 790), (0, 22), (0.5, 0)), [img("shape:rounded@11", "#e9f7ffcc")]))
canvas.add(N("Sand", rect("bottomstretch", (0, 0), (0, 800), (0.5, 0)), [img("shape:gradient", "#ecd097ff")]))
canvas.add(icon("PalmLeft", "emoji:🌴", "bottomleft", (110, 900), (220, 220)))
canvas.add(icon("PalmRight", "emoji:🌴", "bottomright", (-86, 880), (170, 170)))
canvas.add(icon("Rock", "emoji:🪨", "bottomleft", (52, 540), (70, 70)))
canvas.add(icon("Shell", "emoji:🐚", "bottomright", (-44, 520), (50, 50)))
canvas.add(icon("Crab", "emoji:🦀", "bottomright", (-190, 770), (50, 50)))

# What stands in the camp; the buildings appear once built.
fence = canvas.add(N("Fence", rect("bottom", (0, 770), (660, 120)), [img(None, "#00000000", ray=True)], active=False))
for i in range(11):
    fence.add(N("Stake%d" % i, rect("bottom", (-300 + 60 * i, 0), (26, 110 - (i % 2) * 14), (0.5, 0)),
                [img("shape:rounded@12", "#9a6a3cff")]))
fence.add(N("Rail", rect("bottom", (0, 60), (650, 14), (0.5, 0)), [img("shape:rounded@7", "#7b5030ff")]))
lean = canvas.add(N("LeanTo", rect("bottom", (205, 660), (230, 210)), [img(None, "#00000000", ray=True)], active=False))
lean.add(icon("Hut", "emoji:🛖", "stretch", (0, 0), (0, 0)))
bench = canvas.add(N("Workbench", rect("bottom", (-215, 640), (190, 180)), [img(None, "#00000000", ray=True)]))
bench.add(icon("Table", "emoji:🪚", "center", (0, 16), (130, 130)))
bench.add(N("Plate", rect("bottom", (0, -6), (190, 44), (0.5, 0)), [img("shape:rounded@22", "#3b2a17aa")]))
bench.add(label("Name", "Camp.Build.Stone", "", "bottom", (0, 16), (180, 36), 24, "#fff3dcff", True))
spot = canvas.add(N("FireSpot", rect("bottom", (40, 520), (150, 56)), [img("shape:ring@6", "#7b503088")]))
fire = canvas.add(N("Bonfire", rect("bottom", (40, 580), (170, 170)), [img(None, "#00000000", ray=True)], active=False))
fire.add(icon("Logs", "emoji:🪵", "bottom", (0, 10), (100, 64)))
fire.add(icon("Flame", "emoji:🔥", "center", (0, 24), (120, 120)))
canvas.add(icon("Survivor", "emoji:🧍", "bottom", (-70, 570), (90, 120)))
front = canvas.add(N("FenceFront", rect("bottom", (0, 505), (700, 50)), [], active=False))
for i in range(12):
    front.add(N("Stake%d" % i, rect("bottom", (-330 + 60 * i, 0), (20, 46), (0.5, 0)), [img("shape:rounded@10", "#b07c4aff")]))

# Status bars, warnings and the map button.
canvas.add(N("StatusBars", template="Survivor/StatusBars", overrides={
    "AddEnergy": {"components": [{"type": "Button", "onClick": [call(energy, "EnergyWindow", "windowAppear")]}]}}))
canvas.add(N("WarningStrip", template="Survivor/WarningStrip"))
map_btn = canvas.add(N("MapButton", rect("topleft", (78, -250), (120, 120)),
                       [img("shape:circle", "#fff3dcff", ray=True), button(call(buttons_obj, "ButtonMethods", "ToMap"))]))
map_btn.add(icon("Icon", "emoji:🗺️", "center", (0, 10), (76, 76)))
map_btn.add(label("Text", "Camp.Home.Map", "", "bottom", (0, 6), (120, 32), 22, INK, True))
canvas.add(N("MissionButton", rect("topright", (-78, -250), (120, 120)), [
    button(call(task_win, "LevelUpPanel", "windowAppear"), call("~", "Attention", "Pressed")),
    {"type": "Attention", "UITasks": R(task_win)}], template="World/MissionButton"))

close_all = canvas.add(N("CloseAll", {"anchor": "stretch", "pos": [0, 0], "size": [0, 0]},
                         [img(None, DIM, ray=True), button(call(hub, "CampManager", "ButtonCloseAll"))], active=False))

# ---- the build sheet ----
# A card keeps apart, bottom up: the speed-up, the timer, the progress, the costs, the name, the picture.
build_win = canvas.add(N("BuildWindow", rect("bottomstretch", (0, 150), (-24, 368), (0.5, 0)), [{"type": "SearchWindow"}]))
build_panel = build_win.add(N("Panel", {"anchor": "stretch", "pos": [0, 0], "size": [0, 0]},
                              [img("shape:rounded@36", "#fff3dcf2", ray=True)]))
build_panel.add(label("Title", "Camp.Storage.Build.2", "", "top", (0, -26), (400, 40), 30, INK, True))
build_cards, boost_btns, rows, timers = [], [], [], []
build_icons = ["🔥", "🛖", "🚧"]
build_names = ["Camp.Build.Bonfire", "Camp.Build.Canopy", "Camp.Build.Abatis"]
for i in range(3):
    x = (-220, 0, 220)[i]
    # Pivoted at its middle: a press shrinks the card about the finger, so no cost icon slides under it.
    card = build_panel.add(N("Build%d" % i, rect("bottom", (x, 164), (206, 300)),
                             [img("shape:rounded@28", "#f7e2b8ff", ray=True),
                              button(call(build_logic, "Building", "ButtonOpenBuildPreview", i)),
                              {"type": "ContextWindowInstantiate", "CraftItem": 6 + i, "Parent": "Canvas/BuildWindow",
                               "WindowPrefabInformation": "Camp/InfoWindow", "WindowPrefabDeficit": "Camp/DeficitWindow",
                               "ResourceDeficitPrefab": "Camp/DeficitCell"}]))
    # The middle of the card stays free of the cost icons, which open their own information.
    card.add(icon("Icon", "emoji:" + build_icons[i], "top", (0, -40), (70, 70)))
    card.add(label("Name", build_names[i], "", "top", (0, -90), (196, 34), 26, INK, True))
    rows.append(cost_row(card, "Cost", 3, "bottom", (0, 158), 64, 40, 20))
    card.add(slider("Progress", "bottom", (0, 104), (170, 14)))
    timers.append(card.add(label("Timer", None, "", "bottom", (0, 80), (190, 30), 24, "#2c6e2cff", True)))
    boost = card.add(pill_button("SpeedUp", "Camp.Storage.Acelerate.1", ORANGE,
                                 [call(build_logic, "Building", "ButtonOpenBoostPreview", i)], "bottom", (0, 34), (180, 52),
                                 24, active=False))
    if i == 1:
        # The lean-to's speed-up is free during the first camp lesson, and says so.
        free = boost.add(label("Free", None, "", "stretch", (0, 0), (-16, 0), 24, "#ffffffff", True, active=False))
        boost.comps.append({"type": "AccelerateBuild", "BtnText": R(boost.find("Text")), "BtnText2": R(free)})
    build_cards.append(card)
    boost_btns.append(boost)
empty = build_win.add(N("Empty", {"anchor": "stretch", "pos": [0, 0], "size": [0, 0]},
                        [img("shape:rounded@36", "#fff3dcff", ray=True)], active=False))
empty.add(icon("Icon", "emoji:🏕️", "top", (0, -90), (120, 120)))
empty.add(label("Text", "Camp.Home.EverythingBuilt", "", "center", (0, -50), (600, 120), 32, INK, True))

bprev, bcard = modal("BuildPreview", (600, 620))
canvas.add(bprev)
bcard.add(label("Name", None, "", "top", (0, -60), (500, 56), 42, INK, True))
bcard.add(label("Description", None, "", "top", (0, -150), (520, 110), 28, "#6b5235ff"))
bcard.add(label("Need", "Camp.Storage.Requrment", "", "top", (0, -240), (500, 40), 28, INK, True))
cells = bcard.add(N("Cells", rect("center", (0, -20), (540, 120)), []))
bprev.comps.append({"type": "BuildBar", "Cell": "Camp/CostCell", "Panel": R(cells)})
bx = N("Close", rect("topright", (-40, -40), (68, 68)), [img("shape:circle", "#c9a97aff", ray=True),
                                                          button(call(build_logic, "Building", "ButtonCloseBuildPreview"))])
bx.add(label("Text", None, "✕", "stretch", (0, 0), (0, 0), 36, "#fff8e7ff", True))
bcard.add(bx)
build_btn = bcard.add(pill_button("BuildButton", "Camp.Storage.Build", GREEN,
                                  [call(sounds, "Sounds", "soundBuild"), call(build_logic, "Building", "Build")],
                                  "bottom", (0, 60), (380, 100), 40, emoji="🔨"))
b_boost, b_cr, b_vid, b_price = boost_preview(build_logic, "Building", "ButtonBoostCraftProgress_Crystals",
                                              "ButtonBoostCraftProgress_ADS", "ButtonCloseBoostPreview")
canvas.add(b_boost)
build_logic.comps.append({
    "type": "Building", "TypeForManager": 3, "WindowBuilding": R(build_panel), "WindowBoostPreview": R(b_boost),
    "WindowBuildPreview": R(bprev), "Timers": [R(t) for t in timers], "BuildProgressButtons": [R(c) for c in build_cards],
    "BoostButtons": [R(b) for b in boost_btns], "BoostCrystalButton": R(b_cr), "BoostADSButton": R(b_vid),
    "CRYSTALS_text": R(b_price), "ResoursesImagesAndText": rows, "BuildPreviewNameText": R(bcard.find("Name")),
    "BuildPreviewDecscriptionText": R(bcard.find("Description")), "BuildButton": R(build_btn)})

# ---- the windows of the camp objects ----
left_right = []


def object_window(obj, title_key, title_emoji, mod_type, recipes):
    """A camp object's window: crafting (left tab) and upgrades (right tab)."""
    name = {0: "Bonfire", 1: "Stone", 4: "Abatis"}[obj]
    win = canvas.add(N(name + "Window", {"anchor": "stretch", "pos": [0, 0], "size": [0, 0]}, [{"type": "SearchWindow"}],
                       active=False))
    card = win.add(N("Card", rect("center", (0, -15), (680, 900)), [img("shape:rounded@44", CARD, ray=True)]))
    card.add(icon("Icon", "emoji:" + title_emoji, "top", (-230, -62), (84, 84)))
    card.add(label("Title", title_key, "", "top", (20, -62), (420, 60), 42, INK, True))
    card.add(close_button(hub))
    craft_logic = logic.add(N(name + "Craft"))
    mod_logic = logic.add(N(name + "Upgrade"))
    tab_l = card.add(N("TabCraft", rect("top", (-150, -150), (290, 74)), [img("shape:rounded@30", "#e0b87aff", ray=True),
                                                                          button(call(craft_logic, "Crafting", "ButtonCrafting"))]))
    tab_l.add(label("Text", "Camp.Storage.Craft", "", "stretch", (0, 0), (0, 0), 30, INK, True))
    tab_r = card.add(N("TabUpgrade", rect("top", (150, -150), (290, 74)), [img("shape:rounded@30", "#e0b87aff", ray=True),
                                                                           button(call(mod_logic, "Modification", "ButtonModifications"))]))
    tab_r.add(label("Text", "Camp.Storage.Improve", "", "stretch", (0, 0), (0, 0), 30, INK, True))
    left_right.append({"Type": obj, "LeftButton": R(tab_l), "RightButton": R(tab_r)})

    # Crafting panel.
    craft = card.add(N("Craft", rect("stretch", (0, -100), (-40, -220)), [], active=False))
    craft.add(label("Hint", "Camp.Home.Choose", "", "top", (0, -20), (600, 40), 24, "#6b5235ff"))
    contents = []
    for j, (ctype, emoji) in enumerate(recipes):
        x = -240 + 120 * j
        rb = craft.add(N("Recipe%d" % j, rect("top", (x, -120), (110, 130)),
                         [img("shape:rounded@24", "#f7e2b8ff", ray=True), button(call(craft_logic, "Crafting", "ButtonOpenCraftPreview", ctype))]))
        pic = rb.add(N("Icon", rect("center", (0, 8), (86, 86)), [img(None, "#ffffffff", aspect=True)]))
        contents.append({"type": ctype, "image": R(pic)})
    # Recipes the story has not reached yet stay out of sight; each appears once the mission that
    # introduces it comes up.
    revealed = {0: "Axe", 3: "FruitDrink", 4: "Lance", 5: "Torch", 9: "Loop", 10: "Harpoon", 11: "FriedFish", 12: "FriedMeat"}
    reveal = {revealed[ctype]: R(craft.find("Recipe%d" % j)) for j, (ctype, _) in enumerate(recipes) if ctype in revealed}
    if reveal:
        # The recipes shown close up in the middle of the row.
        row = [R(craft.find("Recipe%d" % j)) for j in range(len(recipes))]
        craft.comps.append(dict({"type": "ShowWhenTaskStarted", "Row": row, "Spacing": 10}, **reveal))
    craft.add(label("Points", "Camp.Home.CraftPoints", "", "top", (0, -240), (600, 40), 28, INK, True))
    points, locks, ptimers = [], [], []
    for p in range(3):
        x = (-200, 0, 200)[p]
        slot = craft.add(N("Point%d" % p, rect("top", (x, -390), (170, 190)), [img("shape:rounded@28", "#00000018")]))
        slot.add(icon("Idle", "emoji:⚒️", "center", (0, 0), (70, 70), color="#ffffff55"))
        prog = slot.add(N("Job", rect("stretch", (0, 0), (-30, -40)), [img(None, "#ffffffff", ray=True, aspect=True),
                                                                  button(call(craft_logic, "Crafting", "ButtonOpenBoostPreview", p))]))
        prog.add(slider("Progress", "bottom", (0, -6), (150, 14), active=True))
        ptimers.append(slot.add(label("Timer", None, "", "top", (0, 22), (170, 34), 26, "#2c6e2cff", True)))
        lock = slot.add(N("Lock", rect("stretch", (0, 0), (0, 0)), [img("shape:rounded@28", "#3b2a17cc")], active=p > 0))
        lock.add(icon("Icon", "emoji:🔒", "center", (0, 20), (64, 64)))
        lock.add(label("Text", "Camp.Home.PointLocked", "", "bottom", (0, 36), (156, 56), 20, "#fff3dcff", True))
        points.append(prog)
        locks.append(lock)

    # Upgrade panel.
    up = card.add(N("Upgrade", rect("stretch", (0, -100), (-40, -220)), [], active=False))
    up_buttons, up_boosts, up_rows, up_timers = [], [], [{"ResoursesImages": [], "ResoursesText": []}], [None]
    base = up.add(N("Level0", rect("top", (0, -40), (10, 10)), [img(None, "#00000000"), button(interactable=False)], active=False))
    base.add(label("Timer", None, "", "center", (0, 0), (10, 10), 10))
    up_buttons.append(base)
    up_boosts.append(None)
    for L in (1, 2):
        y = -80 - 250 * (L - 1)
        row = up.add(N("Row%d" % L, rect("top", (0, y - 110), (620, 230)), [img("shape:rounded@28", "#f7e2b8ff")]))
        row.add(label("Level", "Camp.Home.Level%d" % L, "", "topleft", (110, -28), (200, 40), 30, INK, True))
        up_rows.append(cost_row(row, "Cost", 4, "center", (-90, -10), 90, 52, 22))
        ub = row.add(N("UpgradeButton", rect("right", (-110, 20), (190, 84)),
                       [img("shape:rounded@40", GREEN, ray=True), button(call(mod_logic, "Modification", "Modificate"))]))
        ub.add(label("Text", "Camp.Storage.Improve.Button", "", "stretch", (0, 0), (-10, 0), 28, "#ffffffff", True))
        ub.add(slider("Progress", "bottom", (0, -22), (180, 16)))
        up_timers.append(row.add(label("Timer", None, "", "right", (-110, -60), (190, 34), 26, "#2c6e2cff", True)))
        sb = row.add(pill_button("SpeedUp", "Camp.Storage.Acelerate.1", ORANGE,
                                 [call(mod_logic, "Modification", "ButtonOpenBoostPreview", L)], "bottom", (150, 10), (190, 54),
                                 24, active=False))
        up_buttons.append(ub)
        up_boosts.append(sb)
    # Shown once both rows are gone, where the first stood.
    done = up.add(N("AllDone", rect("top", (0, -120), (600, 70)), [img("shape:rounded@35", "#5aa84433")], active=False))
    done.add(label("Text", "Camp.Home.FullyUpgraded", "", "stretch", (0, 0), (0, 0), 30, "#2c6e2cff", True))

    # Previews.
    cprev, ccard = modal("CraftPreview", (600, 760))
    win.add(cprev)
    sel = ccard.add(N("Item", rect("top", (0, -110), (150, 150)), [img(None, "#ffffffff", aspect=True)]))
    ccard.add(label("Name", None, "", "top", (0, -215), (520, 56), 40, INK, True))
    ccard.add(label("Description", None, "", "top", (0, -290), (520, 90), 26, "#6b5235ff"))
    need = cost_row(ccard, "Need", 4, "center", (0, -20), 110, 64, 26)
    ccard.add(label("TimeLabel", "Camp.Home.Duration", "", "bottom", (-60, 172), (200, 40), 28, INK, True))
    ctime = ccard.add(label("Time", None, "", "bottom", (80, 172), (140, 40), 30, "#2c6e2cff", True))
    cx = N("Close", rect("topright", (-40, -40), (68, 68)), [img("shape:circle", "#c9a97aff", ray=True),
                                                              button(call(craft_logic, "Crafting", "ButtonCloseCraftPreview"))])
    cx.add(label("Text", None, "✕", "stretch", (0, 0), (0, 0), 36, "#fff8e7ff", True))
    ccard.add(cx)
    cbtn = ccard.add(pill_button("CraftButton", "Camp.Storage.Make", GREEN, [call(craft_logic, "Crafting", "CraftItem")],
                                 "bottom", (0, 56), (380, 100), 40, emoji="⚒️"))
    c_boost, c_cr, c_vid, c_price = boost_preview(craft_logic, "Crafting", "ButtonBoostCraftProgress_Crystals",
                                                  "ButtonBoostCraftProgress_ADS", "ButtonCloseBoostPreview")
    win.add(c_boost)
    c_boost.find("Card").add(label("ItemName", None, "", "top", (0, -250), (480, 44), 30, "#6b5235ff", True))
    craft_logic.comps.append({
        "type": "Crafting", "TypeForManager": obj, "WindowCrafting": R(craft), "WindowCraftPreview": R(cprev),
        "ContentImages": contents, "InformationProgressButtons": [R(p) for p in points],
        "ClosedCraftPointImage": [R(l) for l in locks], "Timers": [R(t) for t in ptimers], "SelectedItemImage": R(sel),
        "PreviewIcons": need["ResoursesImages"], "PreviewTexts": need["ResoursesText"],
        "ItemNames": [R(ccard.find("Name")), R(c_boost.find("Card/ItemName"))], "ItemDescriptions": [R(ccard.find("Description"))],
        "CraftTimeText": R(ctime), "CraftButton": R(cbtn), "WindowBoostPreview": R(c_boost), "BoostCrystalButton": R(c_cr),
        "BoostADSButton": R(c_vid), "CRYSTALS_text": R(c_price)})
    add_modification(mod_logic, win, obj, mod_type, up, up_buttons, up_boosts, up_rows, up_timers, done)
    return win


def add_modification(mod_logic, win, obj, mod_type, up, up_buttons, up_boosts, up_rows, up_timers, done):
    m_boost, m_cr, m_vid, m_price = boost_preview(mod_logic, "Modification", "ButtonBoostModificationProgress_Crystals",
                                                  "ButtonBoostModificationProgress_ADS", "ButtonCloseBoostPreview")
    win.add(m_boost)
    comp = {"type": "Modification", "TypeForManager": obj, "ModificateType": mod_type, "WindowModification": R(up),
            "AllModificatedBack": R(done), "ModificationProgressButtons": [R(b) for b in up_buttons],
            "ResoursesImagesAndText": up_rows, "WindowBoostPreview": R(m_boost), "BoostCrystalButton": R(m_cr),
            "BoostADSButton": R(m_vid), "CRYSTALS_text": R(m_price),
            "Timers": [R(t) if t else R(up_buttons[0].find("Timer")) for t in up_timers]}
    comp["BoostButtons"] = [R(b) if b else R(up_buttons[0]) for b in up_boosts]
    mod_logic.comps.append(comp)


# Each thing has a picture of its own: the torch is a lamp beside the campfire's flame, the fence
# a barrier beside the wood it is made of, as the task window shows them.
bonfire_win = object_window(0, "Camp.Build.Bonfire", "🔥", 0, [(3, "🧃"), (1, "🧪"), (11, "🍣"), (12, "🍖"), (2, "🩹")])
stone_win = object_window(1, "Camp.Build.Stone", "🪚", 1, [(0, "🪓"), (4, "🔱"), (5, "🪔"), (9, "🪤"), (10, "🎣")])
abatis_win = object_window(4, "Camp.Build.Abatis", "🚧", 3, [(4, "🔱"), (5, "🪔")])

# ---- the storage ----
st_win = canvas.add(N("StorageWindow", {"anchor": "stretch", "pos": [0, 0], "size": [0, 0]}, [{"type": "SearchWindow"}],
                      active=False))
st_card = st_win.add(N("Card", rect("center", (0, -15), (680, 940)), [img("shape:rounded@44", CARD, ray=True)]))
st_card.add(icon("Icon", "emoji:🛖", "top", (-230, -62), (84, 84)))
st_card.add(label("Title", "Camp.Storage", "", "top", (-60, -62), (280, 60), 42, INK, True))
st_card.add(close_button(hub))
storage_logic = logic.add(N("Storage"))
st_mod_logic = logic.add(N("StorageUpgrade"))
tab_l = st_card.add(N("TabStorage", rect("top", (-150, -150), (290, 74)), [img("shape:rounded@30", "#e0b87aff", ray=True),
                                                                           button(call(storage_logic, "Storage", "ButtonStorage"))]))
tab_l.add(label("Text", "Camp.Storage.1", "", "stretch", (0, 0), (0, 0), 30, INK, True))
tab_r = st_card.add(N("TabUpgrade", rect("top", (150, -150), (290, 74)), [img("shape:rounded@30", "#e0b87aff", ray=True),
                                                                          button(call(st_mod_logic, "Modification", "ButtonModifications"))]))
tab_r.add(label("Text", "Camp.Storage.Improve", "", "stretch", (0, 0), (0, 0), 30, INK, True))
left_right.append({"Type": 2, "LeftButton": R(tab_l), "RightButton": R(tab_r)})
st_panel = st_card.add(N("Grid", rect("stretch", (0, -100), (-40, -220)), [], active=False))
st_empty = st_panel.add(label("Empty", "Camp.Home.Empty", "", "top", (0, -240), (560, 100), 28, "#6b5235ff"))
grid = st_panel.add(N("Content", rect("top", (0, -4), (618, 520), (0.5, 1)),
                      [img("shape:rounded@24", "#f7e2b860"),
                       {"type": "GridLayoutGroup", "cellSize": [96, 96], "spacing": [6, 6], "constraint": "FixedColumnCount",
                        "constraintCount": 6, "padding": {"left": 6, "right": 6, "top": 8, "bottom": 8}}]))
kinds = ["Water", "Nuts", "Fruits", 3, 4, "FruitDrink", "Antidot", "Bondage", "RawFish", "RawMeat", "Branches", "Wood",
         "Resin", "PieceOfMetal", "ScrapOfCloth", "Rope", "Clay", "Meat", "Fish", "Skin", "HealLeaf", "HealGrass", "Axe",
         "Snares", "Harpoon", "Radio", "GPS"]
KIND_INDEX = ["Branches", "Wood", "Water", "Nuts", "Fruits", "HealLeaf", "HealGrass", "Resin", "PieceOfMetal",
              "ScrapOfCloth", "Rope", "Crystals", "Axe", "Antidot", "Bondage", "Lance", "Torch", "FruitDrink", "Stone",
              "LeafHeal", "LeafPoison", "Lian", "Food", "RoastedFood", "BoiledWater", "Knife", "Spear", "Bucket", "Hack",
              "Hammer", "Clay", "Meat", "Fish", "Skin", "Snares", "Harpoon", "RawFish", "RawMeat", "Radio", "GPS"]
icons = json.load(open("assets/camp/icons.json"))["icons"]
for k in kinds:
    code = k if isinstance(k, int) else 1000 + KIND_INDEX.index(k)
    kind_name = {3: "Lance", 4: "Torch"}.get(k, k)
    b = grid.add(N("ButtonContent (%d)" % code, rect("topleft", (0, 0), (96, 96)),
                   [img("shape:rounded@20", "#fffaf0ff", ray=True), button(call(storage_logic, "Storage", "ButtonOpenEquipPreview", code))]))
    b.add(icon("Icon", icons[kind_name], "center", (0, 14), (60, 60)))
    b.add(label("Count", None, "0", "bottom", (0, 17), (90, 26), 22, INK, True))
st_panel.add(label("EquipTitle", "Camp.Home.Equipment", "", "bottom", (0, 172), (500, 40), 30, INK, True))
slots, slot_locks = [], []
for n in range(3):
    x = (-200, 0, 200)[n]
    frame = st_panel.add(N("Slot%d" % n, rect("bottom", (x, 82), (130, 130)), [img("shape:rounded@28", "#00000022", ray=True)]))
    item = frame.add(N("Item", rect("stretch", (0, 0), (-24, -24)), [img(None, "#ffffffff", ray=True, aspect=True),
                                                                    button(call(storage_logic, "Storage", "ButtonOpenInformaion", n))], active=False))
    lock = frame.add(N("Lock", rect("stretch", (0, 0), (0, 0)), [img("shape:rounded@28", "#3b2a17cc", ray=True),
                                                                button(call(storage_logic, "Storage", "ButtonOpenEquipmentPointPreview", n))],
                       active=n > 0))
    lock.add(icon("Icon", "emoji:🔒", "center", (0, 0), (70, 70)))
    slots.append(item)
    slot_locks.append(lock)
st_up = st_card.add(N("Upgrade", rect("stretch", (0, -100), (-40, -220)), [], active=False))
up_buttons, up_boosts, up_rows, up_timers = [], [], [{"ResoursesImages": [], "ResoursesText": []}], [None]
base = st_up.add(N("Level0", rect("top", (0, -40), (10, 10)), [img(None, "#00000000"), button(interactable=False)], active=False))
base.add(label("Timer", None, "", "center", (0, 0), (10, 10), 10))
up_buttons.append(base)
up_boosts.append(None)
for L in (1, 2):
    y = -80 - 250 * (L - 1)
    row = st_up.add(N("Row%d" % L, rect("top", (0, y - 110), (620, 230)), [img("shape:rounded@28", "#f7e2b8ff")]))
    row.add(label("Level", "Camp.Home.Level%d" % L, "", "topleft", (110, -28), (200, 40), 30, INK, True))
    up_rows.append(cost_row(row, "Cost", 4, "center", (-90, -10), 90, 52, 22))
    ub = row.add(N("UpgradeButton", rect("right", (-110, 20), (190, 84)),
                   [img("shape:rounded@40", GREEN, ray=True), button(call(st_mod_logic, "Modification", "Modificate"))]))
    ub.add(label("Text", "Camp.Storage.Improve.Button", "", "stretch", (0, 0), (-10, 0), 28, "#ffffffff", True))
    ub.add(slider("Progress", "bottom", (0, -22), (180, 16)))
    up_timers.append(row.add(label("Timer", None, "", "right", (-110, -60), (190, 34), 26, "#2c6e2cff", True)))
    sb = row.add(pill_button("SpeedUp", "Camp.Storage.Acelerate.1", ORANGE,
                             [call(st_mod_logic, "Modification", "ButtonOpenBoostPreview", L)], "bottom", (150, 10), (190, 54), 24,
                             active=False))
    up_buttons.append(ub)
    up_boosts.append(sb)
done = st_up.add(N("AllDone", rect("top", (0, -120), (600, 70)), [img("shape:rounded@35", "#5aa84433")], active=False))
done.add(label("Text", "Camp.Home.FullyUpgraded", "", "stretch", (0, 0), (0, 0), 30, "#2c6e2cff", True))
add_modification(st_mod_logic, st_win, 2, 2, st_up, up_buttons, up_boosts, up_rows, up_timers, done)

# Item preview, slot information and slot opening.
ip, ipc = modal("ItemPreview", (600, 780))
st_win.add(ip)
big = ipc.add(N("Item", rect("top", (0, -110), (150, 150)), [img(None, "#ffffffff", aspect=True)]))
ipc.add(label("Name", None, "", "top", (0, -215), (520, 56), 40, INK, True))
ipc.add(label("Description", None, "", "top", (0, -300), (520, 110), 26, "#6b5235ff"))
ipc.add(label("StockLabel", "Camp.Storage.InStorage", "", "center", (-60, -30), (260, 44), 30, INK, True))
stock = ipc.add(label("Stock", None, "0", "center", (110, -30), (120, 44), 34, "#2c6e2cff", True))
count_panel = ipc.add(N("Count", rect("center", (0, -120), (520, 90)), [], active=False))
eq_slider = count_panel.add(slider("Slider", "left", (200, 0), (380, 26), active=True, color=BLUE))
eq_slider.comps[-1]["interactable"] = True
eq_slider.comps[-1]["wholeNumbers"] = True
eq_slider.comps[-1]["onValueChanged"] = [call(storage_logic, "Storage", "SliderChangeCountValueEquip")]
eq_count = count_panel.add(label("Value", None, "0", "right", (-40, 0), (80, 50), 36, INK, True))
count_panel.add(label("HowMany", "Camp.Home.EquipHowMany", "", "top", (0, -14), (520, 30), 24, "#6b5235ff"))
ix = N("Close", rect("topright", (-40, -40), (68, 68)), [img("shape:circle", "#c9a97aff", ray=True),
                                                          button(call(storage_logic, "Storage", "ButtonCloseEquipPreview"))])
ix.add(label("Text", None, "✕", "stretch", (0, 0), (0, 0), 36, "#fff8e7ff", True))
ipc.add(ix)
eat = ipc.add(pill_button("Use", None, GREEN, [call(sounds, "Sounds", "soundEat"), call(storage_logic, "Storage", "ButtonEat")],
                         "bottom", (0, 56), (380, 100), 40))
equip = ipc.add(pill_button("Equip", "Camp.Home.Equip", BLUE, [call(storage_logic, "Storage", "ButtonEquip")], "bottom", (0, 56),
                            (380, 100), 36, emoji="🎒"))

si, sic = modal("SlotInfo", (600, 700))
st_win.add(si)
sbig = sic.add(N("Item", rect("top", (0, -110), (150, 150)), [img(None, "#ffffffff", aspect=True)]))
sic.add(label("Name", None, "", "top", (0, -215), (520, 56), 40, INK, True))
sic.add(label("Description", None, "", "top", (0, -300), (520, 110), 26, "#6b5235ff"))
s_total = sic.add(label("Total", None, "0", "center", (0, -50), (200, 50), 36, "#2c6e2cff", True))
us = sic.add(slider("Slider", "center", (-40, -130), (380, 26), active=True, color=BLUE))
us.comps[-1]["interactable"] = True
us.comps[-1]["wholeNumbers"] = True
us.comps[-1]["onValueChanged"] = [call(storage_logic, "Storage", "SliderChangeCountValueToStorage")]
us_count = sic.add(label("Value", None, "0", "center", (220, -130), (80, 50), 36, INK, True))
sic.add(label("HowMany", "Camp.Home.ReturnHowMany", "", "center", (0, -92), (520, 30), 24, "#6b5235ff"))
sx = N("Close", rect("topright", (-40, -40), (68, 68)), [img("shape:circle", "#c9a97aff", ray=True),
                                                          button(call(storage_logic, "Storage", "ButtonCloseInformaion"))])
sx.add(label("Text", None, "✕", "stretch", (0, 0), (0, 0), 36, "#fff8e7ff", True))
sic.add(sx)
to_storage = sic.add(pill_button("ToStorage", "Camp.Home.Unequip", ORANGE, [call(storage_logic, "Storage", "ButtonToStorage")],
                                 "bottom", (0, 56), (420, 100), 34))

so, soc = modal("SlotOpen", (560, 480))
st_win.add(so)
soc.add(icon("Icon", "emoji:🔓", "top", (0, -90), (120, 120)))
so_desc = soc.add(label("Description", None, "", "center", (0, 10), (480, 110), 32, INK, True))
ox = N("Close", rect("topright", (-40, -40), (68, 68)), [img("shape:circle", "#c9a97aff", ray=True),
                                                          button(call(storage_logic, "Storage", "ButtonClosedEquipmentPointPreview"))])
ox.add(label("Text", None, "✕", "stretch", (0, 0), (0, 0), 36, "#fff8e7ff", True))
soc.add(ox)
so_btn = N("Open", rect("bottom", (0, 56), (380, 100)), [img("shape:rounded@48", BLUE, ray=True),
                                                          button(call(storage_logic, "Storage", "ButtonOpenEquipmentPoint")),
                                                          {"type": "CostKeeper", "cost": SLOT_PRICE}], tag=PRICED)
so_btn.add(N("Text", rect("stretch", (0, 0), (-20, 0)), [txt("3 |crystal", 42, "#ffffffff", True, rich=True)]))
soc.add(so_btn)

# Radio and GPS.
sp, spc = modal("SpecialItem", (560, 600))
canvas.add(sp)
sp_pic = spc.add(N("Item", rect("top", (0, -120), (170, 170)), [img(None, "#ffffffff", aspect=True)]))
sp_name = spc.add(label("Name", None, "", "top", (0, -240), (480, 56), 40, INK, True))
sp_desc = spc.add(label("Description", None, "", "top", (0, -330), (480, 140), 28, "#6b5235ff"))
spx = N("Close", rect("topright", (-40, -40), (68, 68)), [img("shape:circle", "#c9a97aff", ray=True), button()])
spx.add(label("Text", None, "✕", "stretch", (0, 0), (0, 0), 36, "#fff8e7ff", True))
spc.add(spx)
sp.comps.append({"type": "SpecialItemsPanel", "Item": R(sp_pic), "ItemName": R(sp_name), "ItemDescription": R(sp_desc),
                 "Sprites": ["emoji:📻", "emoji:🧭"]})
spx.comps[-1]["onClick"] = [call(sp, "SpecialItemsPanel", "Close")]
for j, (emoji, item) in enumerate((("📻", 0), ("🧭", 1))):
    b = st_card.add(N("Special%d" % j, rect("topright", (-130 - 84 * j, -62), (70, 70)),
                      [img("shape:circle", "#f7e2b8ff", ray=True), {"type": "SpecialItem", "Panel": R(sp), "Item": item}]))
    b.comps.append(button(call(b, "SpecialItem", "OpenDescription")))
    b.add(icon("Icon", "emoji:" + emoji, "center", (0, 0), (50, 50)))

storage_logic.comps.append({
    "type": "Storage", "TypeForManager": 2, "WindowStorage": R(st_panel), "WindowInformaion": R(si), "WindowEquipPreview": R(ip),
    "WindowCount": R(count_panel), "WindowOpenEquipmentPointPreview": R(so), "GridContent": R(grid),
    "TextCountValue_Equip": R(eq_count), "SliderCountValue_Equip": R(eq_slider), "ItemTotalCount_Equip": R(stock),
    "TextCountValue_ToStorage": R(us_count), "SliderCountValue_ToStorage": R(us), "ItemTotalCount_ToStorage": R(s_total),
    "EquipPreviewBigImage": R(big), "ToStorageBigImage": R(sbig), "OpenEquipmentPointButton": [R(l) for l in slot_locks],
    "EquipmentButtons": [R(s) for s in slots], "EquipButton": R(equip), "ToStorageButton": R(to_storage), "EatButton": R(eat),
    "EatDrinkTextOfButton": R(eat.find("Text")), "ItemNames": [R(ipc.find("Name")), R(sic.find("Name"))],
    "ItemDescriptions": [R(ipc.find("Description")), R(sic.find("Description"))], "EmptyLabel": R(st_empty),
    "OpenEquipmentPointDescription": R(so_desc), "buttonOpenEquipmentPoint": R(so_btn)})

# The crystal shop, opened from the top bar under the map.
shop_win = N("ShopWindow", template="Shell/ShopWindow")
shop_btn = canvas.add(N("ShopButton", rect("topleft", (78, -390), (120, 120)),
                        [img("shape:circle", "#fff3dcff", ray=True),
                         button(call(sounds, "Sounds", "soundClick"), call(shop_win, "WindowSwitch", "Open"))]))
shop_btn.add(icon("Icon", "emoji:💎", "center", (0, 10), (70, 70)))
shop_btn.add(label("Text", "Store.Store", "", "bottom", (0, 6), (120, 32), 22, INK, True))
# The top bar's buttons sit under the camp's windows: drawn right after the map button.
canvas.children.remove(shop_btn)
canvas.children.insert(canvas.children.index(map_btn) + 1, shop_btn)

# ---- the bottom bar ----
bar = canvas.add(N("BottomBar", rect("bottomstretch", (0, 0), (0, 150), (0.5, 0)), [img("shape:rounded@30", "#3b2a17f0", ray=True)]))
bar_items = [("Storage", "🛖", "Camp.Storage", "ButtonStorageOpen"), ("Bonfire", "🔥", "Camp.Build.Bonfire", "ButtonBonfireOpen"),
             ("Workbench", "🪚", "Camp.Build.Stone", "ButtonStoneOpen"), ("Build", "🔨", "Camp.Storage.Build", "ButtonBuildOpen"),
             ("Fence", "🚧", "Camp.Build.Abatis", "ButtonAbatisOpen")]
glows = []
bar_buttons = []
for i, (name, emoji, k, method) in enumerate(bar_items):
    x = -288 + 144 * i
    b = bar.add(N(name, rect("center", (x, 4), (132, 132)), [img(None, "#00000000", ray=True)]))
    # The circle above, the label under it: a long name never runs over the circle.
    glow = b.add(N("Glow", rect("top", (0, -50), (96, 96)), [img("shape:rounded@30" if i == 3 else "shape:ring@3", "#e98b2aff")]))
    b.add(icon("Icon", "emoji:" + emoji, "top", (0, -50), (60, 60)))
    b.add(label("Text", k, "", "bottom", (0, 16), (142, 30), 20, "#fff3dcff", True))
    b.comps.append(button(call(bar, "InteractiveButtonsControl", "SetSprite", i), call(hub, "CampManager", method)))
    glows.append(glow)
    bar_buttons.append(b)
bar.comps.append({"type": "InteractiveButtonsControl", "Buttons": [R(g) for g in glows],
                  "HoldSprites": ["shape:ring@3"] * 5, "SelectSprites": ["shape:rounded@30"] * 5,
                  "HoldSprites_v2": ["shape:ring@7"] * 5, "SelectSprites_v2": ["shape:rounded@44"] * 5})

# The hub, last, so every path above exists when its fields are read.
hub.comps.append({
    "type": "CampManager", "Build_EmptyBackground": R(empty), "Bonfire_WindowCraftingModification": R(bonfire_win),
    "Stone_WindowCraftingModification": R(stone_win), "Abatis_WindowCraftingModification": R(abatis_win),
    "Storage_WindowStorageModification": R(st_win), "Build_WindowStorageModification": R(build_win),
    "CampButtonBonfire": R(fire), "CampButtonStorage": R(lean), "CampButtonAbatis": R(fence),
    "CampButtonOverlayAbatis": R(front), "CampButtons": [R(b) for b in bar_buttons], "CloseAllButton": R(close_all),
    "ActiveButtonSprite": "shape:rounded@30", "PassiveButtonSprite": "shape:ring@4", "LeftRigthButtons": left_right})
fire.comps.append(button(call(hub, "CampManager", "ButtonBonfireOpen"), call(bar, "InteractiveButtonsControl", "SetSprite", 1)))
lean.comps.append(button(call(hub, "CampManager", "ButtonStorageOpen"), call(bar, "InteractiveButtonsControl", "SetSprite", 0)))
bench.comps.append(button(call(hub, "CampManager", "ButtonStoneOpen"), call(bar, "InteractiveButtonsControl", "SetSprite", 2)))
fence.comps.append(button(call(hub, "CampManager", "ButtonAbatisOpen"), call(bar, "InteractiveButtonsControl", "SetSprite", 4)))

logic.add(hub)  # last: it collects the camp's components when it wakes
canvas.add(shop_win)
canvas.add(logic)

SCENE = "assets/scenes/Home.json"
parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
parser.add_argument("--check", action="store_true", help="fail when the scene file is not what this script writes")
args = parser.parse_args()
text = json.dumps({"objects": [dump(o) for o in objects]}, ensure_ascii=False, indent=1) + "\n"
if args.check:
    try:
        with open(SCENE, encoding="utf-8") as f:
            current = f.read()
    except OSError as e:
        sys.exit("%s: cannot read: %s" % (SCENE, e))
    if current != text:
        sys.exit("%s: differs from what tools/camp/make_home.py writes; edit the script and run it" % SCENE)
    print("%s is up to date" % SCENE)
else:
    with open(SCENE, "w", encoding="utf-8") as f:
        f.write(text)
    print("wrote " + SCENE)
