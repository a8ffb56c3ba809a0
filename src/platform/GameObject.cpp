/*
 * Keeps a tree of named objects and answers questions about it: who is active, where an object
 * sits, which rect it fills and who receives a message. Parent pointers lead upwards for active
 * state, position and scale, while ordered child lists, or a scene's root list for parentless
 * objects, serve searches and visits. Changes to the tree follow a fixed order: the engine is
 * notified, the old active state is read, the fields change, a shared change counter moves on, and
 * the engine then compares old with new. World values are computed from local ones on request; the
 * active state is the one cached result.
 */
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace platform {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

// The cached answer holds while its stamp equals the shared counter. Stamps start at 0 and the
// counter at 1, so a new object walks its ancestors on the first call. A change to one object's
// flag or parent makes the cached answers of all objects stale, so code that writes activeSelf_ or
// parent_ must also call HierarchyChanged.
bool GameObject::activeInHierarchy() const {
    // Asked for every running routine, particle system and waiting start on every frame.
    if (activeWalked_ == hierarchyChanges_) return activeInHierarchy_;
    bool active = true;
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) {
            active = false;
            break;
        }
    activeInHierarchy_ = active;
    activeWalked_ = hierarchyChanges_;
    return active;
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on || !IsAlive()) return;
    Engine* e = Engine::TryGet();
    if (e) e->NoteTreeChange(this);
    // Has to be read before the flag flips, as OnActiveChanged gets the old effective state. For a
    // child of an inactive parent it is false here and stays false after SetActive(true).
    bool was = activeInHierarchy();
    activeSelf_ = on;
    HierarchyChanged();
    if (e) e->OnActiveChanged(this, was);
}

// Moves the object to the end of the new parent's children, or with a null parent to the end of
// its scene's roots. An object with neither parent nor scene is in no list.
void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    // Walks up from the new parent; meeting this object there would close a loop, and the upward
    // walks elsewhere would then never end.
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) {
            Log::Error("SetParent: " + name_ + " cannot become a child of its own descendant");
            return;
        }
    // Position and active state both depend on the ancestors, so they are taken while the old
    // parent is still attached.
    Vector3 world = Position();
    bool was = activeInHierarchy();
    if (Engine* e = Engine::TryGet()) e->NoteTreeChange(this);
    if (parent_) {
        auto& s = parent_->children_;
        s.erase(std::remove(s.begin(), s.end(), this), s.end());
    } else if (scene_) {
        auto& r = scene_->roots;
        r.erase(std::remove(r.begin(), r.end(), this), r.end());
    }
    parent_ = parent;
    // Reading the old state above has just refreshed the cache, so the counter must move after
    // parent_ changes or that answer would pass as current.
    HierarchyChanged();
    if (parent) {
        parent->children_.push_back(this);
        if (parent->scene_ != scene_) {
            SceneRecord* scene = parent->scene_;
            // Descendants carry their own scene pointer, so the whole subtree is updated, inactive
            // objects included.
            Visit(true, [scene](GameObject* o) { o->scene_ = scene; });
        }
    } else if (scene_) {
        scene_->roots.push_back(this);
    }
    // Restores the position alone: local rotation and scale stay as they are, so their world
    // values follow the new parent. Without the flag localPosition is kept and the object may move
    // in the world.
    if (worldPositionStays) SetPosition(world);
    if (Engine* e = Engine::TryGet()) e->OnActiveChanged(this, was);
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[index];
}

// The list that orders this object among its siblings, writable so that SetSiblingIndex can
// reorder it in place. Null for an object with neither parent nor scene.
static std::vector<GameObject*>* SiblingList(GameObject* o) {
    if (o->parent()) return const_cast<std::vector<GameObject*>*>(&o->parent()->Children());
    if (o->scene()) return &o->scene()->roots;
    return nullptr;
}

int GameObject::GetSiblingIndex() const {
    auto* list = SiblingList(const_cast<GameObject*>(this));
    if (!list) return 0;
    auto it = std::find(list->begin(), list->end(), this);
    return it == list->end() ? 0 : static_cast<int>(it - list->begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto* list = SiblingList(this);
    if (!list) return;
    if (Engine* e = Engine::TryGet()) e->NoteTreeChange(this);
    list->erase(std::remove(list->begin(), list->end(), this), list->end());
    // Clamped after the removal, so the list's size is the slot past the last sibling. With three
    // siblings two remain, and SetAsLastSibling's 1 << 30 becomes 2, which appends.
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, this);
}

// Takes the first live child that matches at each step and does not go back to try a second child
// of the same name. A missing step gives null, and so does an empty path, which leaves current at
// this object.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (GameObject* child : current->children_)
            if (child->IsAlive() && child->name_ == part) {
                next = child;
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current == this ? nullptr : current);
}

std::string GameObject::Path() const {
    std::string path = name_;
    for (const GameObject* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
    return path;
}

GameObject* GameObject::Root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

// Parents come before their children, in sibling order. Without includeInactive an inactive object
// hides its whole subtree, but ancestors above the starting object are not checked.
void GameObject::Visit(bool includeInactive, const std::function<void(GameObject*)>& fn) {
    if (!IsAlive()) return;
    if (!includeInactive && !activeSelf_) return;
    fn(this);
    // Indexing with a fresh size each turn lets fn append children, which are then visited too;
    // iterators would not survive the list growing.
    for (size_t i = 0; i < children_.size(); ++i) {
        GameObject* child = children_[i];
        if (child->IsAlive()) child->Visit(includeInactive, fn);
    }
}

void GameObject::CollectComponentsInChildren(bool includeInactive, const std::function<void(Component*)>& fn) const {
    auto* self = const_cast<GameObject*>(this);
    // Visit looks at activeSelf_ alone, so an inactive ancestor above this object has to be ruled
    // out here.
    if (!includeInactive && !activeInHierarchy()) return;
    self->Visit(includeInactive, [&](GameObject* o) {
        // fn must not add or remove components on the visited object, as that would invalidate
        // this loop's iterators.
        for (auto& c : o->components_)
            if (c->IsAlive()) fn(c.get());
    });
}

// ---- transform -----------------------------------------------------------------------------

namespace {
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // [a c tx; b d ty]
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The product applies the right-hand operand first, then this one.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine Inverse() const {
        float det = a * d - b * c;
        // A zero scale on either axis cannot be undone; the identity is returned instead of
        // dividing by zero. Otherwise, with scale 2 and tx 10, the inverse has scale 0.5 and tx
        // -5, taking 14 back to 2.
        if (det == 0) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

// Scales first, then rotates, then translates. At 90 degrees with scale (2, 1), the point (1, 0)
// goes to about (0, 2) before localPosition is added.
Affine LocalMatrix(const Transform& t) {
    float rad = t.localRotationZ * 3.14159265f / 180.0f;
    // Most objects never turn; cos and sin of a zero angle (either sign) are known exactly.
    float cs = 1, sn = rad;
    if (rad != 0) {
        cs = std::cos(rad);
        sn = std::sin(rad);
    }
    return {cs * t.localScale.x, sn * t.localScale.x, -sn * t.localScale.y,
            cs * t.localScale.y, t.localPosition.x,   t.localPosition.y};
}

Affine WorldMatrix(const GameObject* o) {
    Affine m = LocalMatrix(o->transform);
    // Ancestors multiply from the left, so the nearest parent acts first and the root last.
    for (const GameObject* p = o->parent(); p; p = p->parent()) m = LocalMatrix(p->transform) * m;
    return m;
}
}  // namespace

// The object's own rotation and scale do not move its origin, so the parent's matrix is enough.
// Depth is a plain sum of local z values, unaffected by scale; SetPosition subtracts the same sum.
Vector3 GameObject::Position() const {
    Vector2 p = parent_ ? parent_->TransformPoint(transform.localPosition.xy()) : transform.localPosition.xy();
    float z = transform.localPosition.z;
    for (const GameObject* q = parent_; q; q = q->parent_) z += q->transform.localPosition.z;
    return {p.x, p.y, z};
}

void GameObject::SetPosition(Vector3 world) {
    Vector2 local = parent_ ? parent_->InverseTransformPoint(world.xy()) : world.xy();
    float z = world.z;
    for (const GameObject* q = parent_; q; q = q->parent_) z -= q->transform.localPosition.z;
    transform.localPosition = {local.x, local.y, z};
}

float GameObject::WorldRotationZ() const {
    float r = 0;
    // A plain sum in degrees, not wrapped: 270 under 180 gives 450.
    for (const GameObject* o = this; o; o = o->parent_) r += o->transform.localRotationZ;
    return r;
}

Vector3 GameObject::LossyScale() const {
    Vector3 s{1, 1, 1};
    for (const GameObject* o = this; o; o = o->parent_)
        s = {s.x * o->transform.localScale.x, s.y * o->transform.localScale.y, s.z * o->transform.localScale.z};
    return s;
}

Vector2 GameObject::TransformPoint(Vector2 local) const { return WorldMatrix(this).Apply(local); }
Vector2 GameObject::InverseTransformPoint(Vector2 world) const { return WorldMatrix(this).Inverse().Apply(world); }

// ---- rect transform ------------------------------------------------------------------------

RectTransform& GameObject::rect() {
    // Creating the rect also turns IsUI() true, which changes how ComputeUi lays out this object
    // and its children.
    if (!rect_) rect_ = std::make_unique<RectTransform>();
    return *rect_;
}

namespace {
// The design screen that a canvas root fills.
Rect ScreenRect() { return {0, 0, 720, 1280}; }

// Local rect of `o` in its parent's local rect space (unscaled), and the parent's local rect.
Rect LocalRect(const GameObject* o, const Rect& parentRect) {
    const RectTransform* rt = o->rectOrNull();
    if (!rt) return parentRect;
    float ax0 = parentRect.x + rt->anchorMin.x * parentRect.width;
    float ay0 = parentRect.y + rt->anchorMin.y * parentRect.height;
    float ax1 = parentRect.x + rt->anchorMax.x * parentRect.width;
    float ay1 = parentRect.y + rt->anchorMax.y * parentRect.height;
    // sizeDelta is added to the span between the anchors. In a 720 wide parent, anchors 0.5 and
    // 0.5 with sizeDelta 100 give width 100 at x 310; anchors 0 and 1 with sizeDelta -40 give
    // width 680 at x 20, with a centred pivot and no offset.
    float w = (ax1 - ax0) + rt->sizeDelta.x;
    float h = (ay1 - ay0) + rt->sizeDelta.y;
    float px = ax0 + (ax1 - ax0) * rt->pivot.x + rt->anchoredPosition.x;
    float py = ay0 + (ay1 - ay0) * rt->pivot.y + rt->anchoredPosition.y;
    return {px - rt->pivot.x * w, py - rt->pivot.y * h, w, h};
}

struct UiSpace {
    Rect local;       // the object's rect in its own parent-relative coordinates
    Affine toCanvas;  // maps those coordinates to canvas space
};

// Recurses up to the topmost UI object and builds the result on the way back. Rects at all levels
// share one unscaled coordinate frame, and toCanvas gathers the scales of the ancestors but not
// the object's own, which WorldRect applies. Rotation and localPosition play no part.
UiSpace ComputeUi(const GameObject* o) {
    if (!o->parent() || !o->parent()->IsUI()) {
        // A canvas root (or a UI object with no UI parent) spans the screen.
        Rect screen = ScreenRect();
        // Without a parent the object's own anchors and size are ignored; under a parent that is
        // not UI they are laid out against the screen.
        if (!o->rectOrNull() || !o->parent()) return {screen, {}};
        return {LocalRect(o, screen), {}};
    }
    UiSpace parent = ComputeUi(o->parent());
    const RectTransform* prt = o->parent()->rectOrNull();
    // The parent's scale and rotation-free offset act around its pivot.
    Vector2 pivot{parent.local.x + prt->pivot.x * parent.local.width,
                  parent.local.y + prt->pivot.y * parent.local.height};
    const Transform& pt = o->parent()->transform;
    // The offset keeps the pivot fixed: with pivot x 360 and scale 2 it is -360, so 360 stays at
    // 360 while 400 goes to 440.
    Affine scale{pt.localScale.x,
                 0,
                 0,
                 pt.localScale.y,
                 pivot.x - pt.localScale.x * pivot.x,
                 pivot.y - pt.localScale.y * pivot.y};
    Affine toCanvas = parent.toCanvas * scale;
    return {LocalRect(o, {parent.local.x, parent.local.y, parent.local.width, parent.local.height}), toCanvas};
}
}  // namespace

Rect GameObject::WorldRect() const {
    UiSpace ui = ComputeUi(this);
    // This object's own scale acts around its pivot too.
    const RectTransform* rt = rect_.get();
    Rect r = ui.local;
    if (rt && (transform.localScale.x != 1 || transform.localScale.y != 1)) {
        Vector2 pivot{r.x + rt->pivot.x * r.width, r.y + rt->pivot.y * r.height};
        r = {pivot.x - (pivot.x - r.x) * transform.localScale.x, pivot.y - (pivot.y - r.y) * transform.localScale.y,
             r.width * transform.localScale.x, r.height * transform.localScale.y};
    }
    Vector2 a = ui.toCanvas.Apply({r.x, r.y});
    Vector2 b = ui.toCanvas.Apply({r.x + r.width, r.y + r.height});
    // A negative scale swaps the corners, so the smaller coordinate and the absolute size are
    // taken. Two opposite corners suffice because toCanvas holds no rotation.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Vector2 GameObject::RectSize() const {
    UiSpace ui = ComputeUi(this);
    return {ui.local.width, ui.local.height};
}

// ---- components and messages ---------------------------------------------------------------

Component* GameObject::AddComponent(std::unique_ptr<Component> c, std::string typeName) {
    return Engine::Get().Attach(this, std::move(c), std::move(typeName));
}

void GameObject::SendMessage(std::string_view name, const MessageArg& arg, SendMessageOptions options) {
    bool received = false;
    // Handlers may add or destroy components; walk by index over a stable count.
    size_t n = components_.size();
    std::vector<Ref<Component>> targets;
    targets.reserve(n);
    for (size_t i = 0; i < n; ++i) targets.emplace_back(components_[i].get());
    // Delivery goes on after a component has handled the message. Each reference is tested just
    // before use, as an earlier handler may have destroyed its target; components added meanwhile
    // do not get this message.
    for (auto& t : targets)
        if (Component* c = t.get())
            if (c->ReceiveMessage(name, arg)) received = true;
    if (!received && options == SendMessageOptions::RequireReceiver)
        Log::Error("SendMessage " + std::string(name) + " has no receiver on " + Path());
}

void GameObject::SendMessage(std::string_view name, const MessageArg& arg) {
    SendMessage(name, arg, SendMessageOptions::RequireReceiver);
}

void GameObject::SendMessage(std::string_view name) {
    SendMessage(name, MessageArg{}, SendMessageOptions::RequireReceiver);
}

// ---- finders -------------------------------------------------------------------------------

GameObject* GameObject::FindObject(std::string_view nameOrPath) {
    Engine& e = Engine::Get();
    if (nameOrPath.empty()) return nullptr;
    size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        std::string_view rootName = nameOrPath.substr(0, slash);
        std::string_view rest = nameOrPath.substr(slash + 1);
        GameObject* found = nullptr;
        auto tryRoots = [&](SceneRecord& scene) {
            // A root that lacks the rest of the path does not end the search, as another root may
            // share its name. Find ignores active flags, so activeInHierarchy turns away a match
            // that is inactive or has an inactive ancestor.
            for (GameObject* r : scene.roots)
                if (!found && r->IsAlive() && r->name_ == rootName)
                    if (GameObject* g = r->Find(rest); g && g->activeInHierarchy()) found = g;
        };
        tryRoots(e.ActiveScene());
        if (!found) tryRoots(e.LongLivedScene());
        return found;
    }
    GameObject* found = nullptr;
    e.VisitAll(false, [&](GameObject* o) {
        // The callback has no way to stop the walk, so the test on found keeps the first match.
        if (!found && o->name_ == nameOrPath) found = o;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) { return Engine::Get().FirstWithTag(tag); }

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    return Engine::Get().ObjectsWithTag(tag);
}

void GameObject::SetTag(std::string tag) {
    if (tag == tag_) return;
    Engine* e = Engine::TryGet();
    // The engine is notified twice, first while tag_ still holds the old tag and again once it
    // holds the new one.
    if (e) e->NoteTreeChange(this);
    tag_ = std::move(tag);
    if (e) e->NoteTreeChange(this);
}

}  // namespace platform
