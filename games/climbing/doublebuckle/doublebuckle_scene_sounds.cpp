// The DoubleBuckle table's voices for a play: by card type, by lead or follow, by region and by random
// draws that vary the lines. A voice is the region folder, the player's gender folder and a file; a
// common sound lies in the folder's "Common/". Every draw is its own lrand48 call, made only where the
// line needs it, so a seeded generator gives the lines in order.
#include "engine/actions.h"
#include "games/climbing/doublebuckle/doublebuckle_scene.h"

using namespace doublebuckle;

namespace {
using Logic = DoubleBuckleGameLogic;
} // namespace

// Any nonzero gender takes the "Male/" folder and zero takes "Female/". The three parts are joined
// without a separator, so m_strFolder must already end in a slash.
void DoubleBuckleScene::PlayVoice(uint8_t gender, const std::string& file) {
    PlaySound(m_strFolder + (gender != 0 ? "Male/" : "Female/") + file);
}

// Draws once from 0 to 9 and returns true on 0, 1 or 2. The draw is handed back through d so that
// a caller can split the remaining seven outcomes without drawing again.
bool DoubleBuckleScene::OwnFollowChoice(int& d) {
    d = Random(10);
    return d <= 2;
}

void DoubleBuckleScene::PlayCommonOutCard() { PlaySound(CommonSound(Format("outCard%d.mp3", Random(2)))); }

// The formats differ in their arguments: numbered takes the value and a take number, plain takes
// none, and take takes only a take number. With value 14 and a draw of 1, "single%d_%d.mp3"
// becomes "single14_1.mp3". A lead is always spoken with the numbered line; a follow goes through
// OwnFollowChoice first.
void DoubleBuckleScene::PlayGroupVoice(const char* numbered, const char* plain, const char* take, uint8_t value,
                                       uint8_t gender) {
    // The take is drawn inside the lambda, so a branch that does not call it leaves the random
    // sequence untouched.
    auto numberedVoice = [&] { PlayVoice(gender, Format(numbered, value, Random(2))); };
    if (m_cbTurnCount == 0) {
        numberedVoice();
        return;
    }
    int d = 0;
    if (!OwnFollowChoice(d)) {
        // Only d from 3 to 9 gets here. In this region 3 gives "large.mp3" and 4 to 9 give the
        // common sound, reusing the draw already made.
        if (GetRegion() == kDoubleBuckleRegionDadAr && d == 3)
            PlayVoice(gender, "large.mp3");
        else
            PlayCommonOutCard();
        return;
    }
    switch (GetRegion()) {
    case kDoubleBuckleRegionRaduZov: {
        const int e = Random(3);
        if (e == 0)
            PlayVoice(gender, plain);
        else if (e == 1)
            numberedVoice();
        else
            PlayVoice(gender, Format("large%d.mp3", Random(4)));
        break;
    }
    case kDoubleBuckleRegionPingYang: {
        const int e = Random(3);
        // The outcomes are in another order than in the case above: 0 is the numbered line here
        // and the plain one there. Reordering them would change what a given seed plays.
        if (e == 0)
            numberedVoice();
        else if (e == 1)
            PlayVoice(gender, Format(take, Random(2)));
        else
            PlayVoice(gender, Format("large%d.mp3", Random(4)));
        break;
    }
    case kDoubleBuckleRegionRediZovu:
        if (Random(2) == 0)
            numberedVoice();
        else
            PlayVoice(gender, Format("large%d.mp3", Random(4)));
        break;
    // Other regions make no further choice between lines; only the take is drawn.
    default:
        numberedVoice();
        break;
    }
}

void DoubleBuckleScene::PlayOutCardEffect_Single(uint8_t value, uint8_t gender) {
    PlayGroupVoice("single%d_%d.mp3", "single.mp3", "single%d.mp3", value, gender);
}

void DoubleBuckleScene::PlayOutCardEffect_Couple(uint8_t value, uint8_t gender) {
    PlayGroupVoice("pair%d_%d.mp3", "pair.mp3", "pair%d.mp3", value, gender);
}

void DoubleBuckleScene::PlayOutCardEffect_Triple(uint8_t value, uint8_t gender) {
    PlayGroupVoice("triple%d_%d.mp3", "triple.mp3", "triple%d.mp3", value, gender);
}

void DoubleBuckleScene::PlayOutCardEffect_TriplePair(uint8_t gender) {
    int d = 0;
    if (m_cbTurnCount == 0)
        PlayVoice(gender, "triplepair.mp3");
    else if (!OwnFollowChoice(d))
        PlayCommonOutCard();
    else if (Random(2) == 0)
        PlayVoice(gender, "triplepair.mp3");
    else
        PlayVoice(gender, Format("large%d.mp3", Random(4)));
}

namespace {
// Indexed by the kind that the three wrappers below pass, so the order must stay single, pair,
// triple. Each entry needs exactly one %d, for the take.
const char* const kLinkNames[3] = {"singlelink%d.mp3", "pairlink%d.mp3", "triplelink%d.mp3"};
} // namespace

void DoubleBuckleScene::PlayOutCardEffect_SingleLink(uint8_t gender) { PlayOutCardEffect_PlainLink(0, gender); }
void DoubleBuckleScene::PlayOutCardEffect_PairLink(uint8_t gender) { PlayOutCardEffect_PlainLink(1, gender); }
void DoubleBuckleScene::PlayOutCardEffect_TripleLink(uint8_t gender) { PlayOutCardEffect_PlainLink(2, gender); }

void DoubleBuckleScene::PlayOutCardEffect_PlainLink(int kind, uint8_t gender) {
    const char* const name = kLinkNames[kind];
    int d = 0;
    if (m_cbTurnCount == 0)
        PlayVoice(gender, Format(name, Random(2)));
    else if (!OwnFollowChoice(d))
        PlayCommonOutCard();
    else if (Random(2) == 0)
        PlayVoice(gender, Format(name, Random(2)));
    else
        PlayVoice(gender, Format("large%d.mp3", Random(4)));
}

void DoubleBuckleScene::PlayOutCardEffect_Link(uint8_t width, uint8_t gender) {
    int d = 0;
    // The lead test comes first, so leading a link spends no draw on OwnFollowChoice.
    if (m_cbTurnCount != 0 && !OwnFollowChoice(d)) {
        PlayCommonOutCard();
        return;
    }
    // Width 2 has three takes and draws one; any other width names a single file and draws
    // nothing.
    if (width == 2)
        PlayVoice(gender, Format("link2_%d.mp3", Random(3)));
    else
        PlayVoice(gender, Format("link%d.mp3", width));
}

void DoubleBuckleScene::PlayOutCardEffect_Bomb(uint8_t gender, uint8_t count) {
    // The tests run in order, and the coin is drawn only if the first two fail. The turn's first
    // bomb gets the plain sound, and so does a larger play over more than three cards: 5 over 4
    // needs no draw, while 4 over 4 goes to the coin.
    if (m_nBombsThisTurn == 0 || (m_cbTurnCount > 3 && count > m_cbTurnCount) || Random(2) == 0) {
        PlaySound(CommonSound("bomb.mp3"));
        return;
    }
    switch (GetRegion()) {
    case kDoubleBuckleRegionRaduZov:
        PlayVoice(gender, Format("bomb%d.mp3", Random(3)));
        break;
    case kDoubleBuckleRegionPingYang:
        // Up to five cards the file number is purely a draw from 0 to 5 and says nothing about the
        // count. From six on the count is in the name, as in "bombline6_1.mp3".
        if (count <= 5)
            PlayVoice(gender, Format("bomb%d.mp3", Random(6)));
        else
            PlayVoice(gender, Format("bombline%d_%d.mp3", count, Random(2)));
        break;
    case kDoubleBuckleRegionRediZovu:
        PlayVoice(gender, Format("bomb%d_%d.mp3", count, Random(2)));
        break;
    default:
        if (count == 4)
            PlayVoice(gender, Format("bomb4_%d.mp3", Random(3)));
        else
            PlayVoice(gender, Format("bomb%d_%d.mp3", count, Random(2)));
        break;
    }
}

void DoubleBuckleScene::PlayOutCardEffect_BombLink(uint8_t gender, uint8_t length, uint8_t level) {
    if (m_nBombsThisTurn == 0 || Random(2) == 0) {
        PlaySound(CommonSound("bomb.mp3"));
        return;
    }
    // The second coin decides which measure is voiced, level or length; each has two takes.
    if (Random(2) == 0)
        PlayVoice(gender, Format("bombline%d_%d.mp3", level, Random(2)));
    else
        PlayVoice(gender, Format("bomblink%d_%d.mp3", length, Random(2)));
}

// The sound of a play shown at the table, chosen by its type; bombs are shown by their animation first.
void DoubleBuckleScene::PlayOutSound(int chair, const uint8_t* cards, uint8_t count) {
    Logic::tagBombElem elem = {};
    const uint8_t type = TypeOf(cards, count, &elem);
    // Relies on every bomb type having a value of at least kTypeBomb and every other type a lower
    // one; the counter at the end uses the same test.
    if (type >= Logic::kTypeBomb) PlayBombAni(chair);
    const tagUserInfo* user = TableUser(chair);
    // Without a user at the chair the gender is 0, which PlayVoice turns into the female folder.
    const uint8_t gender = user ? user->cbGender : 0;
    switch (type) {
    case Logic::kTypeSingle:
        PlayOutCardEffect_Single(Logic::GetCardLogicValue(cards[0]), gender);
        break;
    case Logic::kTypePair:
        PlayOutCardEffect_Couple(Logic::CalcRealValueWithJoker(cards, count), gender);
        break;
    case Logic::kTypeTriple:
        PlayOutCardEffect_Triple(Logic::CalcRealValueWithJoker(cards, count), gender);
        break;
    case Logic::kTypeSingleLink:
    case Logic::kTypePairLink:
    case Logic::kTypeTripleLink:
        // The subtraction yields widths 1, 2 and 3 only while the single, pair and triple link
        // types have consecutive values in that order.
        if (LinkVoices())
            PlayOutCardEffect_Link(static_cast<uint8_t>(type - Logic::kTypeSingleLink + 1), gender);
        else if (type == Logic::kTypeSingleLink)
            PlayOutCardEffect_SingleLink(gender);
        else if (type == Logic::kTypePairLink)
            PlayOutCardEffect_PairLink(gender);
        else
            PlayOutCardEffect_TripleLink(gender);
        break;
    case Logic::kTypeTriplePair:
        PlayOutCardEffect_TriplePair(gender);
        break;
    case Logic::kTypeBomb:
        PlayOutCardEffect_Bomb(gender, count);
        break;
    // King bombs skip the first-bomb rule and always speak, yet they still raise the bomb counter.
    case Logic::kTypeThreeKings:
        PlayVoice(gender, Format("bomb3king_%d.mp3", Random(3)));
        break;
    case Logic::kTypeFourKings:
        PlayVoice(gender, Format("bomb4king_%d.mp3", Random(3)));
        break;
    case Logic::kTypeBombLink:
        PlayOutCardEffect_BombLink(gender, elem.length, elem.level);
        break;
    default:
        return;
    }
    // Raised after the sound is chosen, so the bomb methods see only earlier bombs, and the first
    // one finds 0.
    if (type >= Logic::kTypeBomb) ++m_nBombsThisTurn;
}

// The first finisher speaks a second after going out.
void DoubleBuckleScene::PlayFirstOrderVoice(int chair) {
    gx::Node* panel = PlayerPanel(ViewOf(chair));
    if (!panel) return;
    int takes = 2;
    if (GetRegion() == kDoubleBuckleRegionRaduZov) takes = 5;
    if (GetRegion() == kDoubleBuckleRegionPingYang) takes = 4;
    // Copied now, so a change to the member during the delay does not alter the voice.
    const uint8_t gender = m_cbFirstOutGender;
    // The take is drawn when the callback runs, after any draws made during that second. The
    // callback keeps a plain this, so the scene must still exist then.
    panel->runAction(gx::Sequence::create(gx::DelayTime::create(1.f), gx::CallFunc::create([this, gender, takes] {
                                              PlayVoice(gender, Format("first_order%d.mp3", Random(takes)));
                                          })));
}
