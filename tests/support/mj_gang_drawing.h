#pragma once
// How a mahjong table draws the four gangs a test lays out for chairs 0 to 3: the own concealed gang,
// another player's concealed gang by a chair that shows one gang, one by a chair that shows none, and
// a gang on a discard. The first three tiles of a concealed gang lie face down at every seat and in the
// result row; what the fourth shows is each game's own.
#include <string>

#include <gtest/gtest.h>

#include "core/util/node_search.h"
#include "engine/widgets/widget.h"

namespace mjtest {

// A gang's fourth tile at a seat: face down (back picture, no face), upright with its face, or with its
// face on the background its slot has in the layout.
enum class Fourth { Down, Upright, Kept };

struct GangDrawing {
    Fourth chair1, chair2;    // another player's concealed gang (chair 1 shows 1 gang, chair 2 none)
    Fourth own, row, claimed; // the own concealed gang, every result row, a gang on a discard
};

namespace gang_detail {
inline gx::Node* Face(gx::Node* slot) { return TLSeekNodeByName(slot, "Card"); }
inline bool Shown(gx::Node* n) { return n && n->isVisible(); }
inline std::string Picture(gx::Node* n) {
    auto* image = dynamic_cast<gx::ui::ImageView*>(n);
    return image ? image->getTextureFile() : "";
}
} // namespace gang_detail

// The pictures the fourth slots of the first weave have in the layout, per chair, before any gang.
struct LayoutFourths {
    std::string table[4], row[4];
};

template <class Scene> LayoutFourths ReadLayoutFourths(Scene* scene) {
    LayoutFourths out;
    for (uint16_t chair = 0; chair < 4; ++chair) {
        out.table[chair] = gang_detail::Picture(scene->WeaveSlot(scene->SwitchViewChairID(chair), 0, 3));
        out.row[chair] = gang_detail::Picture(scene->ResultWeaveSlot(scene->ResultRow(chair), 0, 3));
    }
    return out;
}

// Checks the first weave of chairs 0 to 3 once the four gangs are laid out.
template <class Scene> void ExpectGangDrawing(Scene* scene, const GangDrawing& c, const LayoutFourths& layout) {
    using gang_detail::Face;
    using gang_detail::Picture;
    using gang_detail::Shown;
    using V = Fourth;
    const char* const upright[4] = {"card_mj/card21.png", "card_mj/card12.png", "card_mj/card11.png",
                                    "card_mj/card12.png"};
    const char* const down[4] = {"card_mj/card23.png", "card_mj/card14.png", "card_mj/card13.png",
                                 "card_mj/card14.png"};
    const Fourth table[4] = {c.own, c.chair1, c.chair2, c.claimed};
    for (uint16_t chair = 0; chair < 4; ++chair) {
        SCOPED_TRACE("chair " + std::to_string(chair));
        const uint16_t seat = scene->SwitchViewChairID(chair);
        const int row = scene->ResultRow(chair);
        if (chair < 3) {
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(Picture(scene->WeaveSlot(seat, 0, k)), down[seat]) << k;
                EXPECT_FALSE(Shown(Face(scene->WeaveSlot(seat, 0, k)))) << k;
                EXPECT_EQ(Picture(scene->ResultWeaveSlot(row, 0, k)), "card_mj/card13.png") << k;
                EXPECT_FALSE(Shown(Face(scene->ResultWeaveSlot(row, 0, k)))) << k;
            }
        }
        gx::Node* fourth = scene->WeaveSlot(seat, 0, 3);
        ASSERT_TRUE(Shown(fourth));
        const Fourth f = table[chair];
        EXPECT_EQ(Shown(Face(fourth)), f != V::Down);
        EXPECT_EQ(Picture(fourth), f == V::Down      ? down[seat]
                                   : f == V::Upright ? upright[seat]
                                                     : layout.table[chair]);
        gx::Node* rowFourth = scene->ResultWeaveSlot(row, 0, 3);
        ASSERT_TRUE(Shown(rowFourth));
        EXPECT_TRUE(Shown(Face(rowFourth)));
        EXPECT_EQ(Picture(rowFourth), c.row == V::Kept ? layout.row[chair] : "card_mj/card11.png");
    }
}

} // namespace mjtest
