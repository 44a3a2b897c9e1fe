#include "lobby/bank_layer.h"

#include <limits>

#include "core/net/net_plaza.h"
#include "core/net/net_room.h"
#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/util/node_search.h"
#include "core/util/qm_log.h"
#include "core/util/text_format.h"
#include "core/util/text_util.h"
#include "engine/layout.h"

namespace {

constexpr int kBankChanged = 0;

} // namespace

BankLayer::BankLayer() { CMessageCenter::getInstance()->AddListenner(NOTIFY_KIND_BANK, this); }

BankLayer::~BankLayer() { CMessageCenter::getInstance()->RemoveAllListenner(this); }

bool BankLayer::InitUI() {
    gx::Node* root = gx::CSLoader::createNode(kLayout);
    if (!root) return false;
    addChild(root);
    gx::Node* panel = TLSeekNodeByName(root, "Image_bg");
    if (!panel) return false;
    SetCMDToButtonByName("Button_Close", kCmdClose, panel);
    SetCMDToButtonByName("Button_Cun", kCmdDeposit, panel);
    SetCMDToButtonByName("Button_Qu", kCmdWithdraw, panel);
    m_pScore = dynamic_cast<gx::ui::TextAtlas*>(TLSeekNodeByName(panel, "AtlasLabel_1"));
    m_pBank = dynamic_cast<gx::ui::TextAtlas*>(TLSeekNodeByName(panel, "AtlasLabel_2"));
    for (int i = 0; i < 4; ++i) {
        if (auto* button =
                dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(panel, formatText("Button_%d", i)))) {
            button->setTag(i);
            button->addTouchEventListener(
                [this](gx::Ref* sender, gx::ui::TouchEventType type) { onbtnScore(sender, type); });
        }
    }
    m_pAmount = gx::ui::EditBox::create(gx::Size(400.f, 50.f), "");
    if (m_pAmount) {
        m_pAmount->setDelegate(this);
        m_pAmount->setAnchorPoint(gx::Vec2(0.f, 0.5f));
        m_pAmount->setPosition(gx::Vec2(215.f, 338.f));
        m_pAmount->setFontSize(40.f);
        m_pAmount->setFontColor(gx::Color3B(223, 220, 177));
        m_pAmount->setInputMode(gx::ui::EditBox::InputMode::NUMERIC);
        m_pAmount->setReturnType(gx::ui::EditBox::KeyboardReturnType::DONE);
        panel->addChild(m_pAmount);
    }
    if (m_nMode == kModeRoom)
        net_room::QueryBankInfo();
    else
        net_plaza::QueryBankInfo();
    return true;
}

int64_t BankLayer::AddAmount(const std::string& text, int64_t add) {
    const long long current = str2i(text);
    if (add > 0 && current > std::numeric_limits<int64_t>::max() - add)
        return std::numeric_limits<int64_t>::max();
    if (add < 0 && current < std::numeric_limits<int64_t>::min() - add)
        return std::numeric_limits<int64_t>::min();
    return current + add;
}

void BankLayer::onbtnScore(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED || !m_pAmount) return;
    auto* button = dynamic_cast<gx::Node*>(sender);
    if (!button) return;
    const int tag = button->getTag();
    if (tag < 0 || tag >= 4) return;
    m_pAmount->setText(i2str(AddAmount(m_pAmount->getText(), kQuickAmounts[tag])));
}

void BankLayer::onButtonCmd(int command) {
    switch (command) {
    case kCmdClose:
        removeFromParent();
        break;
    case kCmdDeposit:
        Move(true);
        break;
    case kCmdWithdraw:
        Move(false);
        break;
    default:
        break;
    }
}

void BankLayer::Move(bool deposit) {
    if (!m_pAmount) return;
    const long long amount = str2i(m_pAmount->getText());
    if (amount < 1) return;
    // The request carries a 32-bit amount: a larger one would move a different sum than the player asked.
    if (amount > std::numeric_limits<unsigned int>::max()) {
        QMLog::logWarning("bank amount beyond what one request can move");
        return;
    }
    const auto value = static_cast<unsigned int>(amount);
    if (m_nMode == kModeRoom)
        deposit ? net_room::BankCun(value) : net_room::BankQu(value);
    else
        deposit ? net_plaza::BankCun(value) : net_plaza::BankQu(value);
}

void BankLayer::Notify(CNotification* n) {
    if (!n || n->GetKind() != NOTIFY_KIND_BANK || n->GetSub() != kBankChanged) return;
    const tagGlobalUserData& user = CGlobalUnits::getInstance()->m_UserData;
    if (m_pScore) m_pScore->setString(i2str(user.lScore));
    if (m_pBank) m_pBank->setString(i2str(user.lBank));
}
