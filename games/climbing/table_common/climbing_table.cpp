#include "games/climbing/table_common/climbing_table.h"

#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "engine/random.h"
#include "engine/widgets/widget.h"
#include "frame/game_frame_interfaces.h"

namespace {

CGlobalUnits& Global() { return *CGlobalUnits::getInstance(); }

} // namespace

gx::Node* ClimbingTable::Seek(const char* name) const { return TLSeekNodeByName(m_pLayout, name); }
gx::Node* ClimbingTable::Seek(gx::Node* root, const char* name) const { return TLSeekNodeByName(root, name); }

gx::Node* ClimbingTable::PlayerNode(int32_t chair, const char* name) const {
    return Seek(PlayerPanel(ViewOf(chair)), name);
}

void ClimbingTable::Show(gx::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void ClimbingTable::SetText(gx::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<gx::ui::Text*>(node))
        label->setString(text);
    else if (auto* atlas = dynamic_cast<gx::ui::TextAtlas*>(node))
        atlas->setString(text);
}

void ClimbingTable::SetEnabled(gx::Node* node, bool enabled) {
    if (auto* widget = dynamic_cast<gx::ui::Widget*>(node)) {
        widget->setEnabled(enabled);
        widget->setBright(enabled);
    }
}

void ClimbingTable::SetTouchable(gx::Node* node, bool touchable) {
    if (auto* widget = dynamic_cast<gx::ui::Widget*>(node)) widget->setTouchEnabled(touchable);
}

void ClimbingTable::LoadPicture(gx::Node* node, const std::string& picture) {
    if (auto* image = dynamic_cast<gx::ui::ImageView*>(node)) image->loadTexture(picture);
}

const tagUserInfo* ClimbingTable::TableUser(int32_t chair) const {
    if (chair < 0 || chair >= kViews) return nullptr;
    return Global().GetTableUser(static_cast<unsigned short>(chair));
}

int32_t ClimbingTable::MyChair() const {
    const tagUserInfo* me = Global().GetMyUserInfo();
    if (!me || me->wChairID >= kViews) return kNoChair;
    return me->wChairID;
}

bool ClimbingTable::IsLooker() const { return m_bLookon || (m_pFrame && m_pFrame->IsLookonUser()); }
bool ClimbingTable::IsMyChair(int32_t chair) const { return chair != kNoChair && chair == MyChair(); }
bool ClimbingTable::FriendRoom() const {
    return (Global().m_ServerConfig.dwServerRule & SERVER_RULE_FRIEND) != 0;
}

int ClimbingTable::ViewOf(int32_t chair) const {
    if (chair < 0 || chair >= kViews) return -1;
    const unsigned short view = Global().SwitchToViewChairID(static_cast<unsigned short>(chair));
    return view < kViews ? view : -1;
}

int32_t ClimbingTable::ChairOf(int view) const {
    if (view < 0 || view >= kViews) return kNoChair;
    const unsigned short chair = Global().SwichToRealChairID(static_cast<unsigned short>(view));
    return chair < kViews ? chair : kNoChair;
}

std::string ClimbingTable::GenderFolder(int32_t chair) const {
    const tagUserInfo* user = TableUser(chair);
    return m_strFolder + (user && user->cbGender != 0 ? "Male/" : "Female/");
}

void ClimbingTable::PlaySound(const std::string& path) { Global().PlayGameSound(path.c_str()); }

void ClimbingTable::PlayGenderSound(int32_t chair, const std::string& file) {
    PlaySound(GenderFolder(chair) + file);
}

int ClimbingTable::Random(int n) { return n > 0 ? static_cast<int>(gx::lrand48() % n) : 0; }
