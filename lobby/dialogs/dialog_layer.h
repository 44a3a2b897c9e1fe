#pragma once
// The overlays every screen and game shares: the modal message box (CCMessageBoxEx, DialogLayer), the
// sliding top banner (ShowMessage, DialogTopLayer) and the full-window loading overlay (ShowLoadingEx).
// Main thread only.
//
//     if (DialogLayer* box = CCMessageBoxEx(scene, language("ExitPlaza"), DLG_STYLE_TWO_BUTTONS, this,
//                                           dialog_selector(&MyScreen::afterQuit), 0.f)) {
//         box->setTag(userId);
//         box->attachUserData(&invite, sizeof invite);   // the box keeps its own copy
//     }
//
// A box's target is held weakly: a target that has gone by the time a button is pressed gets no call.
// The box's user data is freed when the box goes away, whether by a button, its timer or its parent
// being removed.
#include <cstddef>
#include <functional>
#include <string>

#include "engine/layer.h"
#include "engine/ref.h"
#include "engine/widgets/widget.h"

enum EDlgStyle {
    DLG_STYLE_BANNER = 100,      // banner without a button; cannot be tapped
    DLG_STYLE_ONE_BUTTON = 101,  // only the first button, moved to (270, 52)
    DLG_STYLE_TWO_BUTTONS = 102, // both buttons where the layout puts them
};

enum __BtnSelect {
    BTN_SELECT_OK = 100,     // "Button_1", the confirming button
    BTN_SELECT_CANCEL = 101, // "Button_2"; also a box closing by its timer, and a tapped banner
};

// A dialog callback: a member function of an engine object, called on its target.
using SEL_DialogCallback = void (gx::Ref::*)(__BtnSelect, void*);

// A member function of a class derived from gx::Ref as a dialog callback.
template <class T> SEL_DialogCallback dialog_selector(void (T::*member)(__BtnSelect, void*)) {
    return static_cast<SEL_DialogCallback>(member);
}

// The same call made from a function object (the platform core's dialog entry uses this form).
using DialogFunction = std::function<void(__BtnSelect, void*)>;

class DialogLayer : public gx::Layer {
public:
    static constexpr const char* kLayoutFile = "DialogLayer.csb";
    static constexpr int kZOrder = 1000;

    DialogLayer(const std::string& text, EDlgStyle style, gx::Ref* target, SEL_DialogCallback callback,
                float closeTime);
    DialogLayer(const std::string& text, EDlgStyle style, DialogFunction callback, float closeTime);
    ~DialogLayer() override;
    bool init() override;

    // The touch handler of both buttons: only a touch that ends on the button counts.
    void onMenuItemCallback(gx::Ref* sender, gx::ui::TouchEventType type);
    // The close timer: as a press of the second button.
    void ShowTime(float dt);

    void SetBtnOkTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          gx::ui::TextureResType type = gx::ui::TextureResType::LOCAL);
    void SetBtnCancelTextures(const std::string& normal, const std::string& pressed,
                              const std::string& disabled,
                              gx::ui::TextureResType type = gx::ui::TextureResType::LOCAL);

    // Copies size bytes as the box's user data (replacing any earlier block); the callback receives the
    // copy, which the box frees right after the call, or when it goes away without one.
    void attachUserData(const void* bytes, std::size_t size);
    void* userData() const { return m_pUserData; }

    gx::ui::Button* firstButton() const { return m_pBtnOk; }
    gx::ui::Button* secondButton() const { return m_pBtnCancel; }
    EDlgStyle style() const { return m_eStyle; }
    const std::string& text() const { return m_strText; }

private:
    void close(__BtnSelect select);
    void freeUserData();

    gx::ui::Button* m_pBtnOk = nullptr;
    gx::ui::Button* m_pBtnCancel = nullptr;
    EDlgStyle m_eStyle;
    gx::WeakRef<gx::Ref> m_target;
    SEL_DialogCallback m_callback = nullptr;
    DialogFunction m_function;
    std::string m_strText;
    void* m_pUserData = nullptr;
    float m_fCloseTime = 0.f;
    bool m_bClosed = false;
};

// A new box on parent at z-order 1000; null (nothing added) for a null parent or a layout that does not
// load. A null target or callback means no callback. closeTime above 0 closes the box after that many
// seconds as if the second button had been pressed.
DialogLayer* CCMessageBoxEx(gx::Node* parent, const std::string& text, EDlgStyle style, gx::Ref* target,
                            SEL_DialogCallback callback, float closeTime = 0.f);
DialogLayer* CCMessageBoxEx(gx::Node* parent, const std::string& text, EDlgStyle style,
                            DialogFunction callback, float closeTime = 0.f);

class DialogTopLayer : public gx::Layer {
public:
    static constexpr const char* kLayoutFile = "DialogTopLayer.csb";

    DialogTopLayer(const std::string& text, EDlgStyle style, gx::Ref* target, SEL_DialogCallback callback);
    ~DialogTopLayer() override;
    bool init() override;

    // A tap on an enabled banner (style other than 100).
    void onMenuItemCallback(gx::Ref* sender, gx::ui::TouchEventType type);

    EDlgStyle style() const { return m_eStyle; }

private:
    EDlgStyle m_eStyle;
    gx::WeakRef<gx::Ref> m_target;
    SEL_DialogCallback m_callback = nullptr;
    std::string m_strText;
    int m_nUserData = 0; // handed to the callback by address; always 0
};

// The banner on parent: from (267, 810) slides to (267, 693) in 0.3 s, stays `seconds`, slides back
// and removes itself. Null (nothing added) for a null parent or a layout that does not load.
DialogTopLayer* ShowMessage(gx::Node* parent, const std::string& text, float seconds = 3.f,
                            EDlgStyle style = DLG_STYLE_BANNER, gx::Ref* target = nullptr,
                            SEL_DialogCallback callback = nullptr);

// The loading overlay: a full-window panel with tag and z-order 999 that swallows every touch, black at
// opacity 100 when dim, with the turning "vekui/loading.png" in its centre. Shown once per parent;
// show false removes it. A null parent does nothing.
constexpr int kLoadingOverlayTag = 999;
void ShowLoadingEx(gx::Node* parent, bool show, bool dim);

// Points the platform core's dialog entries (scene_switch) at these dialogs, and the table frame's
// notice ticker and web page hooks at the ticker and the web page panel.
void RegisterCommonDialogs();
