#include "lobby/face_layers.h"

#include "core/services/android_func.h"
#include "core/services/http_request.h"
#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "core/util/text_format.h"
#include "core/util/text_util.h"
#include "engine/layout.h"
#include "lobby/plaza_layers.h"

namespace {

constexpr int kRequestSystemFace = 14;

CGlobalUnits* global() { return CGlobalUnits::getInstance(); }

} // namespace

// --- MedifyFaceLayer ------------------------------------------------------------------------------------

bool MedifyFaceLayer::InitUI() {
    gx::Node* root = gx::CSLoader::createNode(kLayout);
    if (!root) return false;
    addChild(root);
    SetCMDToButtonByName("Button_Close", kCmdClose, root);
    SetCMDToButtonByName("Button_system", kCmdSystem, root);
    SetCMDToButtonByName("Button_xj", kCmdCamera, root);
    SetCMDToButtonByName("Button_xc", kCmdAlbum, root);
    return true;
}

void MedifyFaceLayer::onButtonCmd(int command) {
    switch (command) {
    case kCmdClose:
        removeFromParent();
        break;
    case kCmdSystem:
        if (gx::Node* parent = getParent()) {
            if (SystemFaceLayer* grid = plaza_layers::BuildLayer<SystemFaceLayer>([](SystemFaceLayer&) {}))
                parent->addChild(grid);
        }
        removeFromParent();
        break;
    case kCmdCamera:
    case kCmdAlbum: {
        gx::RefPtr<MedifyFaceLayer> keep(this);
        removeFromParent();
        CustomFace(command == kCmdCamera);
        break;
    }
    default:
        break;
    }
}

void MedifyFaceLayer::CustomFace(bool camera) {
    const tagGlobalUserData& user = global()->m_UserData;
    const std::string upload = CHTTPRequest::getInstance()->getHomeUrl() + kUploadPath;
    CAndroidFunc::CustomFace(camera, static_cast<int>(user.dwUserID), user.szPassword, upload.c_str());
}

// --- SystemFaceLayer ------------------------------------------------------------------------------------

bool SystemFaceLayer::InitUI() {
    gx::Node* root = gx::CSLoader::createNode(kLayout);
    if (!root) return false;
    addChild(root);
    SetCMDToButtonByName("Button_Close", kCmdClose, root);
    SetCMDToButtonByName("Button_Ok", kCmdOk, root);
    m_pManList = dynamic_cast<gx::ui::ListView*>(TLSeekNodeByName(root, "ListView_man"));
    m_pWomanList = dynamic_cast<gx::ui::ListView*>(TLSeekNodeByName(root, "ListView_woman"));
    for (gx::ui::ListView* list : {m_pManList, m_pWomanList}) {
        if (!list) continue;
        if (auto* model = dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(list, "Button_face"))) {
            gx::RefPtr<gx::ui::Widget> keep(model);
            list->setItemModel(model);
        }
        list->removeAllItems();
        list->setScrollBarEnabled(false);
    }
    createFaceView();
    return true;
}

void SystemFaceLayer::createFaceView() {
    m_vecFaceMarks.clear();
    const long long count = str2i(GetPlistText("FaceCount", kCountFile));
    const int half = count > 0 ? static_cast<int>(std::min<long long>(count, 100000) / 2) : 0;
    auto touch = [this](gx::Ref* sender, gx::ui::TouchEventType type) { menuFace(sender, type); };
    for (int face = 1; face <= 2 * half; ++face) {
        gx::ui::ListView* list = face <= half ? m_pManList : m_pWomanList;
        gx::Node* select = nullptr;
        gx::Node* check = nullptr;
        if (list && list->getItemModel()) {
            list->pushBackDefaultItem();
            gx::ui::Widget* item = list->getItems().back();
            if (auto* button = dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(item, "Button_face"))) {
                button->setVisible(true);
                button->setTag(face);
                button->addTouchEventListener(touch);
            }
            if (auto* picture = dynamic_cast<gx::ui::ImageView*>(TLSeekNodeByName(item, "Image_face")))
                picture->loadTexture(formatText(kFacePicture, face));
            select = TLSeekNodeByName(item, "Image_select");
            check = TLSeekNodeByName(item, "Image_gou");
        }
        m_vecFaceMarks.emplace_back(select, check);
    }
    for (auto& [select, check] : m_vecFaceMarks) {
        if (select) select->setVisible(false);
        if (check) check->setVisible(false);
    }
    const int current = global()->m_UserData.wFaceID;
    if (current >= 1 && current <= static_cast<int>(m_vecFaceMarks.size())) {
        if (gx::Node* check = m_vecFaceMarks[current - 1].second) check->setVisible(true);
    }
}

void SystemFaceLayer::showSelected(int face) {
    for (auto& marks : m_vecFaceMarks)
        if (marks.first) marks.first->setVisible(false);
    if (face >= 1 && face <= static_cast<int>(m_vecFaceMarks.size()))
        if (gx::Node* select = m_vecFaceMarks[face - 1].first) select->setVisible(true);
}

int SystemFaceLayer::selectedFace() const {
    for (size_t i = 0; i < m_vecFaceMarks.size(); ++i)
        if (gx::Node* select = m_vecFaceMarks[i].first; select && select->isVisible())
            return static_cast<int>(i) + 1;
    return 0;
}

void SystemFaceLayer::menuFace(gx::Ref* sender, gx::ui::TouchEventType type) {
    auto* button = dynamic_cast<gx::Node*>(sender);
    if (!button) return;
    // A touch the list takes back (to scroll, or the system cancelling it) was no choice: the
    // selection goes back to what it was before that touch began.
    if (type == gx::ui::TouchEventType::CANCELED) {
        showSelected(m_selectedBeforeTouch);
        return;
    }
    if (type == gx::ui::TouchEventType::BEGAN) m_selectedBeforeTouch = selectedFace();
    showSelected(button->getTag());
}

void SystemFaceLayer::onButtonCmd(int command) {
    if (command == kCmdClose)
        removeFromParent();
    else if (command == kCmdOk)
        Confirm();
}

void SystemFaceLayer::Confirm() {
    const int chosen = selectedFace();
    if (chosen == 0) return;
    for (auto& marks : m_vecFaceMarks)
        if (marks.second) marks.second->setVisible(false);
    if (gx::Node* check = m_vecFaceMarks[chosen - 1].second) check->setVisible(true);
    const tagGlobalUserData& user = global()->m_UserData;
    if (chosen == user.wFaceID) return;
    CHTTPRequest::getInstance()->SendWebRequest(kRequestSystemFace,
                                                {user.dwUserID, user.szPassword, chosen, user.cbGender});
}
