#pragma once
// What the mahjong tables' situation tests look at, over the fixture of any group whose `scene` is a
// table on the shared core, `frame` the recording frame and `stage` the engine's clock: a node of the
// layout, a snapshot fed as the server sends it, the own hand's slots and faces, a result row's children,
// and a span of time in which nothing may go out (no message, no exit, no ready).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/util/node_search.h"
#include "engine/widgets/widget.h"

namespace mjtest {

template <class Fixture>
class SituationProbe : public Fixture {
protected:
    gx::Node* Find(const char* name) { return TLSeekNodeByName(this->scene->GetLayout(), name); }
    static bool Shown(gx::Node* n) { return n && n->isVisible(); }
    static std::string Text(gx::Node* n) {
        auto* t = dynamic_cast<gx::ui::Text*>(n);
        return t ? t->getString() : "<none>";
    }
    bool Restore(uint8_t status, std::vector<uint8_t> record, bool looker = false) {
        return this->scene->OnSocketSubGameScene(status, looker, record.data(),
                                                 static_cast<uint16_t>(record.size()));
    }
    // The own hand's slots shown, and of them those that show a face.
    std::pair<int, int> OwnSlots() {
        int shown = 0, faces = 0;
        for (int i = 0; i < this->scene->Settings().handSlots; ++i) {
            gx::Node* slot = this->scene->HandSlot(0, i);
            if (!Shown(slot)) continue;
            ++shown;
            faces += Shown(TLSeekNodeByName(slot, "Card")) ? 1 : 0;
        }
        return {shown, faces};
    }
    gx::Node* ResultRowChild(uint16_t chair, const char* child) {
        const std::string row = "EndPanel" + std::to_string(this->scene->ResultRow(chair));
        return TLSeekNodeByName(TLSeekNodeByName(this->scene->ResultPanel(), row.c_str()), child);
    }
    void ExpectNothingSentFor(double seconds) {
        this->frame.sent.clear();
        this->stage.advance(seconds);
        EXPECT_TRUE(this->frame.sent.empty())
            << this->frame.sent.size() << " sent, the first sub " << this->frame.sent[0].sub;
        EXPECT_TRUE(this->frame.exits.empty());
        EXPECT_EQ(this->frame.readies, 0);
    }
};

} // namespace mjtest
