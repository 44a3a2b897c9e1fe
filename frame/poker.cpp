#include "frame/poker.h"

#include <cstdio>
#include <string>

#include "core/util/ui_actions.h"
#include "engine/actions.h"

namespace {

// Kept as strings: a card shows them many times, and a name this long would be copied into a new
// temporary each time.
const std::string kBackPicture = "card/cardback.png";
const std::string kFacePicture = "card/bg.png";
const std::string kFirstSuit = "card/c0.png";
const std::string kFirstValue = "card/r1.png";
constexpr unsigned char kSmallJoker = 0x4E;
constexpr unsigned char kBigJoker = 0x4F;
constexpr unsigned char kSpecialFace = 0x5E;
const gx::Color3B kGreyTint(150, 150, 150);

std::string numbered(const char* pattern, int n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

// The value and suit pictures of every colour and value nibble, named once: cards are drawn by the
// hundred at every deal.
struct FacePictures {
    std::string red[16], black[16], suit[16];
};

const FacePictures& Faces() {
    static const FacePictures faces = [] {
        FacePictures f;
        for (int n = 0; n < 16; ++n) {
            f.red[n] = numbered("card/r%d.png", n);
            f.black[n] = numbered("card/b%d.png", n);
            f.suit[n] = numbered("card/c%d.png", n);
        }
        return f;
    }();
    return faces;
}

} // namespace

Poker* Poker::CreateCard(unsigned char cbCardData, bool bEffect) {
    auto* card = new Poker();
    if (!card->init(cbCardData, bEffect)) {
        delete card;
        return nullptr;
    }
    card->autorelease();
    return card;
}

gx::Sprite* Poker::CreateBack() { return gx::Sprite::create(kBackPicture); }

Poker::~Poker() = default;

bool Poker::init(unsigned char cbCardData, bool bEffect) {
    m_pSmallColor = m_pBigColor = m_pCardValue = nullptr;
    m_cbCardData = 0;
    m_bShoot = m_bSelect = m_bOut = false;
    if (!initWithFile(kBackPicture)) return false;

    // A missing part picture would leave a null child that every later call touches, so it fails the
    // card as a missing back does.
    auto* small = gx::Sprite::create(kFirstSuit);
    auto* big = gx::Sprite::create(kFirstSuit);
    auto* value = gx::Sprite::create(kFirstValue);
    if (!small || !big || !value) return false;
    m_pSmallColor = small;
    m_pBigColor = big;
    m_pCardValue = value;
    m_pSmallColor->setAnchorPoint(gx::Vec2(0.f, 1.f));
    m_pSmallColor->setScale(0.45f);
    m_pBigColor->setAnchorPoint(gx::Vec2(1.f, 0.f));
    m_pCardValue->setAnchorPoint(gx::Vec2(0.f, 1.f));
    reserveChildren(3);
    addChild(m_pSmallColor);
    addChild(m_pBigColor);
    addChild(m_pCardValue);
    setAnchorPoint(gx::Vec2::ANCHOR_BOTTOM_LEFT);

    // The back is shown already; hiding the parts leaves the card as a reset does.
    m_pSmallColor->setVisible(false);
    m_pBigColor->setVisible(false);
    m_pCardValue->setVisible(false);
    ClearStates();
    if (cbCardData != 0) SetCardData(cbCardData);

    if (bEffect) {
        const gx::Size& size = getContentSize();
        UIplayParticle(this, "ParticleSystem/changebank.plist", gx::Vec2(size.width / 2, size.height / 2),
                       1.f, 1.f);
    }
    return true;
}

void Poker::SetCardData(unsigned char cbCardData) {
    m_cbCardData = cbCardData;
    if (cbCardData == 0) {
        setTexture(kBackPicture);
        m_pSmallColor->setVisible(false);
        m_pBigColor->setVisible(false);
        m_pCardValue->setVisible(false);
        return;
    }

    setTexture(kFacePicture);
    m_pSmallColor->setVisible(true);
    m_pBigColor->setVisible(true);
    m_pCardValue->setVisible(true);
    m_pCardValue->setPosition(8.f, 190.f);
    m_pSmallColor->setPosition(8.f, 142.f);
    m_pBigColor->setPosition(122.f, 20.f);

    switch (cbCardData) {
    case kSmallJoker:
        m_pCardValue->setTexture("card/b14.png");
        m_pSmallColor->setVisible(false);
        m_pBigColor->setTexture("card/sj.png");
        return;
    case kBigJoker:
        m_pCardValue->setTexture("card/r14.png");
        m_pSmallColor->setVisible(false);
        m_pBigColor->setTexture("card/bj.png");
        return;
    case kSpecialFace:
        m_pCardValue->setVisible(false);
        m_pSmallColor->setVisible(false);
        m_pBigColor->setTexture("card/sj.png");
        return;
    default:
        break;
    }

    // Suits 0 and 2 are the red ones.
    const int colour = cbCardData >> 4;
    const int value = cbCardData & 0x0F;
    const FacePictures& faces = Faces();
    m_pCardValue->setTexture(colour % 2 == 0 ? faces.red[value] : faces.black[value]);
    m_pSmallColor->setTexture(faces.suit[colour]);
    m_pBigColor->setTexture(faces.suit[colour]);
}

void Poker::SetCardDataEx(unsigned char cbCardData) {
    m_cbCardData = cbCardData;
    if (cbCardData == 0) {
        setTexture(kBackPicture);
        m_pBigColor->setVisible(false);
        m_pCardValue->setVisible(false);
        return;
    }
    runAction(gx::Sequence::create(gx::OrbitCamera::create(0.2f, 1.f, 0.f, 0.f, 90.f, 0.f, 0.f),
                                   gx::CallFunc::create([this, cbCardData] { SetCardData(cbCardData); }),
                                   gx::OrbitCamera::create(0.2f, 1.f, 0.f, 90.f, -90.f, 0.f, 0.f), nullptr));
}

void Poker::shot(bool bShoot, bool bAnimate) {
    m_bShoot = bShoot;
    stopAllActions();
    const gx::Vec2 target(getPositionX(), bShoot ? kShotHeight : 0.f);
    if (bAnimate) {
        runAction(gx::MoveTo::create(kShotSeconds, target));
    } else {
        setPosition(target);
    }
}

void Poker::selecte(bool bSelect) {
    m_bSelect = bSelect;
    setColor(bSelect ? kGreyTint : gx::Color3B::WHITE);
}

void Poker::ReSetCard() {
    SetCardData(0);
    ClearStates();
}

void Poker::ResetAsNew() {
    for (size_t i = getChildrenCount(); i-- > 0;) {
        gx::Node* child = getChildren()[i];
        if (child != m_pSmallColor && child != m_pBigColor && child != m_pCardValue) removeChild(child, true);
    }
    // A part the face leaves hidden keeps what the last face showed unless put back.
    for (gx::Sprite* part : {m_pSmallColor, m_pBigColor, m_pCardValue}) {
        part->stopAllActions();
        part->setTexture(part == m_pCardValue ? kFirstValue : kFirstSuit);
        part->setPosition(0.f, 0.f);
    }
    setAnchorPoint(gx::Vec2::ANCHOR_BOTTOM_LEFT);
    setTag(gx::Node::INVALID_TAG);
    setScale(1.f);
    setPosition(0.f, 0.f);
    ReSetCard();
}

void Poker::ClearStates() {
    stopAllActions();
    // Re-ordering a child moves it behind its equals, so a card already at 0 is left where it is.
    if (getLocalZOrder() != 0) setLocalZOrder(0);
    setVisible(true);
    m_bShoot = false;
    m_bOut = false;
    selecte(false);
}
