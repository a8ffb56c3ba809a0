/*
 * Fills ComponentRegistry with one entry per component class, each under a string equal to the
 * class's own name. The header declares just the function, so a caller does not pull in the
 * component headers listed here. A class added to this set needs its declaration among the
 * includes and a line in the function.
 */
#include "platform/ui/UiComponents.h"

#include "platform/ComponentRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"
#include "platform/world/TextMesh.h"

namespace platform {
void RegisterUiComponents() {
    ComponentRegistry::Register<Canvas>("Canvas");
    // CanvasScaler and GraphicRaycaster have no include named after them here; their declarations
    // arrive through the other headers.
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
    ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<Text>("Text");
    // RichText derives from Text but has an entry of its own, because its overrides of VisibleText
    // and DrawsIconTokens are what make icon tokens count.
    ComponentRegistry::Register<RichText>("RichText");
    ComponentRegistry::Register<RectMask2D>("RectMask2D");
    // Camera, SpriteRenderer and TextMesh come from the world folder, and the last three entries
    // from anim and audio; they are registered here although the function is named after the UI.
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<TextMesh>("TextMesh");
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
    ComponentRegistry::Register<Dropdown>("Dropdown");
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentRegistry::Register<InputField>("InputField");
    ComponentRegistry::Register<Mask>("Mask");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup");
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<AudioSource>("AudioSource");
}
}  // namespace platform
