/*
 * Makes the card sprites, spreads a long hand, picks the sounds and fills the result panels of the
 * SBF table. The shared table reaches the sounds and the result through virtual overrides;
 * PlayOutCardEffect decides between common and spoken sounds and leaves the spoken name of a play
 * to PlayNamedCall. In the hand, SetCardMove first has DivideTouchArea set the bounds of the
 * thirds, then puts the cards back in the plain layout and animates them from there, remembering
 * the spread third in m_nStretch.
 */
#include "games/climbing/rereza_sbf/xjsbf_scene.h"

#include <vector>

#include "games/climbing/equal_bomb_table/equal_bomb_table_impl.h"

// The member definitions come from equal_bomb_table_impl.h; the header's extern template makes
// other files rely on this instantiation.
template class climbing::EqualBombTable<XJSBFGame>;

// Returns null when init fails. Otherwise the autorelease pool holds the new reference, so a
// caller that keeps the card must add it to a node or retain it.
XJSBFPoker* XJSBFPoker::CreateCard(unsigned char cbCardData, bool bEffect) {
    auto* card = new XJSBFPoker();
    if (!card->init(cbCardData, bEffect)) {
        delete card;
        return nullptr;
    }
    card->autorelease();
    return card;
}

namespace {
// The low four bits are the face, so 0x13 and 0x23 count as equal.
int Face(const unsigned char* cards, int i) { return cards[i] & 0x0F; }
} // namespace

// Sets m_nLeftBound to the last card of the left third and m_nRightBound to the first card of the
// right one, never cutting a run of equal faces, which must lie side by side. With 30 cards the
// cuts start at 10 and 20: if cards 9 and 10 differ the left bound is 9, otherwise it moves right
// to the end of their run. The right bound becomes 21 if cards 20 and 21 differ, otherwise the
// start of their run. A short hand leaves both bounds as they were.
void CardContrlXJSBF::DivideTouchArea() {
    const int n = m_cbCardCount;
    if (n < kLongHand) return;
    int left = n / 3;
    if (left > 0 && Face(m_cbCardData, left) == Face(m_cbCardData, left - 1)) {
        while (left + 1 < n && Face(m_cbCardData, left + 1) == Face(m_cbCardData, left))
            ++left;
    } else if (left > 0) {
        --left;
    }
    int right = 2 * n / 3;
    if (right + 1 < n && Face(m_cbCardData, right + 1) != Face(m_cbCardData, right)) {
        ++right;
    } else {
        while (right > 0 && Face(m_cbCardData, right - 1) == Face(m_cbCardData, right))
            --right;
    }
    // One run can span both cuts. With 28 cards and a run from 8 to 19 the loops give left 19 and
    // right 8; left then becomes 7, the run belongs to the right third and the middle is empty.
    if (right < left) left = right - 1;
    m_nLeftBound = left;
    m_nRightBound = right;
}

void CardContrlXJSBF::RestoreCardsOriginPos() {
    // The check for an empty hand also keeps the division by the card count below from dividing by
    // zero.
    if (!m_pCardLayout || m_cbCardCount == 0) return;
    const float width = m_pCardLayout->getContentSize().width;
    // The step shrinks as the hand grows but stays at 70 or less. With width 953.6 and 28 cards it
    // is 840 / 28 = 30.
    const float step = std::min((width - 113.6f) / m_cbCardCount, 70.f);
    const float left = (width - step * (m_cbCardCount - 1)) * m_pCardLayout->getAnchorPoint().x - 56.8f;
    for (int i = 0; i < m_cbCardCount; ++i)
        if (XJSBFPoker* card = CardAt(i)) card->setPositionX(left + i * step);
}

// The first and last card keep their plain places: the chosen third takes double steps and the
// other gaps share what is left.
bool CardContrlXJSBF::SetCardMove(int card) {
    const int n = m_cbCardCount;
    if (n < kLongHand || card < 0 || card >= n || !m_pCardLayout) return false;
    DivideTouchArea();
    const int third = card <= m_nLeftBound ? 1 : card >= m_nRightBound ? 3 : 2;
    // Checked before anything moves, so repeated touches in one third do not restart the
    // animation.
    if (third == m_nStretch) return false;
    RestoreCardsOriginPos();
    m_nStretch = third;
    const int from = third == 1 ? 0 : third == 3 ? m_nRightBound : m_nLeftBound + 1;
    const int to = third == 1 ? m_nLeftBound : third == 3 ? n - 1 : m_nRightBound - 1;
    const float width = m_pCardLayout->getContentSize().width;
    const float step = std::min((width - 113.6f) / n, 70.f);
    const float first = (width - step * (n - 1)) * m_pCardLayout->getAnchorPoint().x - 56.8f;
    const float last = first + step * (n - 1);
    // With 30 cards, step 30 and the left third 0 to 9, the span is 870. Nine spread gaps take
    // 540, and the other 20 gaps share 330, which is 16.5 each.
    const int spreadGaps = std::max(to - from, 0);
    const int otherGaps = n - 1 - spreadGaps;
    // Long runs can make a third so wide that its double steps exceed the span; the other gaps
    // then become zero instead of negative.
    const float room = std::max(last - first - 2.f * step * spreadGaps, 0.f);
    const float gap = otherGaps > 0 ? room / otherGaps : 0.f;
    std::vector<float> x(n);
    if (third == 3) {
        // From the last card back, so that nothing passes the first card.
        x[n - 1] = last;
        for (int i = n - 2; i >= 0; --i)
            x[i] = std::max(x[i + 1] - (i >= from ? 2.f * step : gap), first);
    } else {
        x[0] = first;
        // Built from the first card forward and capped at the last place, so a wide third cannot
        // push cards beyond the row.
        for (int i = 1; i < n; ++i)
            x[i] = std::min(x[i - 1] + (i > from && i <= to ? 2.f * step : gap), last);
    }
    for (int i = 0; i < n; ++i) {
        if (XJSBFPoker* sprite = CardAt(i)) {
            // Ends a move still running from an earlier spread, which would otherwise compete with
            // the new one.
            sprite->stopAllActions();
            sprite->runAction(gx::MoveTo::create(0.2f, gx::Vec2(x[i], sprite->getPositionY())));
        }
    }
    return true;
}

// The pass, deal, face-up and first-place overrides in the header all come through here. The
// sounds under Common ignore `male`, and an unknown kind is silent.
void XJSBFScene::PlayOtherEffect(int kind, bool male) {
    switch (kind) {
    case kSoundDispatch:
        PlaySound(Voice(male, "card_dispatch.mp3"));
        break;
    case kSoundSpades3:
        PlaySound(Voice(male, Format("spades3_%d.mp3", Random(2))));
        break;
    case kSoundDrawCard:
        PlaySound(Path("Common/dispathCard.mp3"));
        break;
    case kSoundClickCard:
        PlaySound(Path("Common/clickCard.mp3"));
        break;
    case kSoundPass:
        // A pass is spoken on one of the ten draws and otherwise plays the common sound.
        if (Random(10) == 9)
            PlaySound(Voice(male, Format("card_pass%d.mp3", Random(3))));
        else
            PlaySound(Path("Common/card_pass.mp3"));
        break;
    case kSoundFirstOrder:
        PlaySound(Voice(male, Format("firstOrder%d.mp3", Random(3))));
        break;
    case kSoundWin:
        PlaySound(Path("Common/gamewin.mp3"));
        break;
    case kSoundFail:
        PlaySound(Path("Common/gamefail.mp3"));
        break;
    default:
        break;
    }
}

// A single of 15 has two recordings of its own and shares the rest of its draws with the general
// single call. From 16 up the value is part of the file name, as in 1_16_0.mp3; pairs and triples
// are voiced without their value.
void XJSBFScene::PlayNamedCall(uint8_t type, uint8_t value, bool male) {
    if (type == Logic::kTypeSingle && value == 15) {
        const int r4 = Random(4);
        if (r4 <= 1)
            PlaySound(Voice(male, "1_15_" + std::to_string(r4) + ".mp3"));
        else
            PlaySound(Voice(male, Format("single%d.mp3", Random(2))));
    } else if (type == Logic::kTypeSingle && value >= 16) {
        PlaySound(Voice(male, "1_" + std::to_string(value) + "_" + std::to_string(Random(2)) + ".mp3"));
    } else if (type == Logic::kTypeSingle) {
        PlaySound(Voice(male, Format("single%d.mp3", Random(2))));
    } else if (type == Logic::kTypePair) {
        PlaySound(Voice(male, Format("double%d.mp3", Random(2))));
    } else if (type == Logic::kTypeTriple) {
        PlaySound(Voice(male, Format("three%d.mp3", Random(2))));
    }
}

void XJSBFScene::PlayOutCardEffect(uint8_t type, uint8_t value, uint8_t count, bool male,
                                   uint8_t previousType, uint8_t previousCount) {
    if (type == Logic::kTypeBomb) {
        // A bigger bomb over a bomb gets the common blast, as 7 cards over 5 do. With 5 over 5 the
        // bomb is spoken, unless m_nBombSound is 1.
        if ((previousType == Logic::kTypeBomb && previousCount < count) || m_nBombSound == 1)
            PlaySound(Path("Common/bomb.mp3"));
        else if (count <= 6)
            PlaySound(Voice(male, Format("bomb%d.mp3", Random(3))));
        else
            PlaySound(Voice(male, std::to_string(count) + "bomb_" + std::to_string(Random(2)) + ".mp3"));
        return;
    }
    if (type < Logic::kTypeSingle || type > Logic::kTypeTriple) return;
    // A previous type of 0 means there is nothing to beat, so the play is a lead and is always
    // named.
    if (previousType == 0) {
        PlayNamedCall(type, value, male);
        return;
    }
    const bool joker = type == Logic::kTypeSingle && value >= 16;
    // A follow plays the common card sound on nine of ten draws; the tenth is split between a
    // general spoken line and the named call. A joker is named on every path.
    if (Random(10) <= 8) {
        if (joker)
            PlayNamedCall(type, value, male);
        else
            PlaySound(Path(Format("Common/outCard%d.mp3", Random(2))));
    } else if (Random(2) == 0) {
        if (joker)
            PlayNamedCall(type, value, male);
        else
            PlaySound(Voice(male, Format("outCard%d.mp3", Random(2))));
    } else {
        PlayNamedCall(type, value, male);
    }
}

// Places are walked in finishing order, but each player's line is found by view, the seat as this
// client sees it, while the figures are read by chair.
void XJSBFScene::FillResult(const Records::Balance& result) {
    gx::Node* result1 = Seek("Panel_Result1");
    gx::Node* result2 = Seek("Panel_Result2");
    const bool friendRoom = FriendRoom();
    SetText(Seek(result2, "num_basescore"), Format("%lld", result.baseScore));
    Show(Seek(result2, "num_basescore"), !friendRoom);
    Show(Seek(result2, "word_basescore"), !friendRoom);
    const int me = GetMeChairId();
    // Without a valid own chair the total counts as 0, which selects the win picture just as a
    // real zero does.
    const int64_t own = me >= 0 && me < kChairs ? result.totals[me] : 0;
    LoadPicture(Seek(result2, "icon_restype"),
                Path(Format(own >= 0 ? "win_type%d.png" : "lose_type%d.png", result.resultType)));
    auto& global = Global();
    bool filled[kChairs] = {};
    for (int place = 1; place <= kChairs; ++place) {
        const int chair = result.placeChairs[place - 1];
        const tagUserInfo* user = chair >= 0 ? global.GetTableUser(static_cast<uint16_t>(chair)) : nullptr;
        const int v = ViewOf(chair);
        if (!user || v < 0) continue;
        filled[v] = true;
        gx::Node* line = Seek(result2, Format("player%d", v).c_str());
        gx::Node* head = Seek(line, "img_head");
        Show(head, true);
        global.loadFaceImage(head, user->dwUserID, user->wFaceID, user->dwCustomFaceVer, false);
        SetText(Seek(line, "text_nick"), user->szNickName);
        gx::Node* order = Seek(result1, Format("order_nocard%d", v).c_str());
        gx::Node* icon = Seek(line, "img_order");
        // The place pictures are loaded and shown only for a place marked as taken; the player's
        // name and figures are filled in either way.
        if (result.placeTaken[place - 1]) {
            LoadPicture(order, Path(Format("hint_rank%d.png", place)));
            LoadPicture(icon, Path(Format("icon_order%d.png", place)));
        }
        Show(order, result.placeTaken[place - 1]);
        Show(icon, result.placeTaken[place - 1]);
        const int32_t points = result.points[chair];
        SetText(Seek(line, "num_score"), points > 0 ? "+" + std::to_string(points) : std::to_string(points));
        SetText(Seek(line, "num_bonus"), SignedFigure(result.bonus[chair]));
        SetText(Seek(line, "num_total"), SignedFigure(result.totals[chair]));
        gx::Node* winlose = Seek(result1, Format("num_winlose%d", v).c_str());
        SetText(winlose, SignedFigure(result.totals[chair]));
        if (result.totals[chair] < 0)
            SetColour(winlose, 23, 192, 159);
        else
            SetColour(winlose, 234, 77, 62);
        // A friend room updates the room score at the seat; elsewhere the bankrupt marks are shown
        // instead.
        if (friendRoom) {
            SetText(SeatItem(v, "num_coin"), RoomScoreText(result.roomScores[chair]));
        } else if (result.bankrupt[chair]) {
            Show(Seek(line, "icon_bankrupt"), true);
            Show(Seek(result2, "hint_bankrupt"), true);
        }
    }
    // A seat no place names a user for shows nobody, not the player an earlier result put there.
    for (int v = 0; v < kChairs; ++v) {
        if (filled[v]) continue;
        gx::Node* line = Seek(result2, Format("player%d", v).c_str());
        for (const char* hidden : {"img_head", "img_order"})
            Show(Seek(line, hidden), false);
        for (const char* text : {"text_nick", "num_score", "num_bonus", "num_total"})
            SetText(Seek(line, text), "");
        Show(Seek(result1, Format("order_nocard%d", v).c_str()), false);
        SetText(Seek(result1, Format("num_winlose%d", v).c_str()), "");
    }
    for (int v = 0; v < kChairs; ++v)
        Show(SeatItem(v, "hint_order"), false);
}
