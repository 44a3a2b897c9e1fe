#pragma once
// What the mahjong tables' situation tests look at, over the fixture of any group whose `scene` is a
// table on the shared core, `frame` the recording frame and `stage` the engine's clock: a node of the
// layout, a snapshot fed as the server sends it, the own hand's slots and faces, a result row's children,
// a span of time in which nothing may go out (no message, no exit, no ready), and what a table shows and
// sends over a span, to hold one table against another.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/util/node_search.h"
#include "engine/sprite.h"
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
    // Every node shown (itself and every parent visible): its path of names, text, picture, place and
    // whether it takes taps.
    std::vector<std::string> ShownTree() {
        std::vector<std::string> out;
        Walk(this->scene, "", out);
        return out;
    }
    // What the table shows 0.5 s and 30 s from now, and what it sends, exits and readies in between.
    struct Seen {
        std::vector<std::string> early, late, sent;
    };
    Seen SeeFor30s() {
        Seen seen;
        this->frame.sent.clear();
        this->frame.exits.clear();
        this->frame.readies = 0;
        this->stage.advance(0.5);
        seen.early = ShownTree();
        this->stage.advance(29.5);
        seen.late = ShownTree();
        for (const auto& m : this->frame.sent) {
            std::string line = std::to_string(m.main) + "/" + std::to_string(m.sub);
            for (uint8_t b : m.data)
                line += " " + std::to_string(b);
            seen.sent.push_back(line);
        }
        for (bool e : this->frame.exits)
            seen.sent.push_back(e ? "exit(true)" : "exit(false)");
        if (this->frame.readies) seen.sent.push_back("readies " + std::to_string(this->frame.readies));
        return seen;
    }
    static void ExpectSameSeen(const Seen& fresh, const Seen& live) {
        ExpectSameLines(fresh.early, live.early, "shown 0.5 s after");
        ExpectSameLines(fresh.late, live.late, "shown 30 s after");
        ExpectSameLines(fresh.sent, live.sent, "sent over 30 s");
    }
    // The lines only one side has, for a failure one can read.
    static void ExpectSameLines(const std::vector<std::string>& fresh, const std::vector<std::string>& live,
                                const char* what) {
        if (fresh == live) return;
        std::string only;
        for (const std::string& l : fresh)
            if (std::find(live.begin(), live.end(), l) == live.end()) only += "\n  fresh only: " + l;
        for (const std::string& l : live)
            if (std::find(fresh.begin(), fresh.end(), l) == fresh.end()) only += "\n  live only:  " + l;
        ADD_FAILURE() << what << (only.empty() ? std::string("\n  the same lines in another order") : only);
    }

    void ExpectNothingSentFor(double seconds) {
        this->frame.sent.clear();
        this->stage.advance(seconds);
        EXPECT_TRUE(this->frame.sent.empty())
            << this->frame.sent.size() << " sent, the first sub " << this->frame.sent[0].sub;
        EXPECT_TRUE(this->frame.exits.empty());
        EXPECT_EQ(this->frame.readies, 0);
    }

private:
    static void Walk(gx::Node* n, const std::string& parent, std::vector<std::string>& out) {
        if (!n || !n->isVisible()) return;
        const std::string path = parent + "/" + n->getName();
        std::string line = path;
        if (auto* t = dynamic_cast<gx::ui::Text*>(n)) line += " text='" + t->getString() + "'";
        if (auto* i = dynamic_cast<gx::ui::ImageView*>(n)) line += " picture='" + i->getTextureFile() + "'";
        if (auto* s = dynamic_cast<gx::Sprite*>(n)) line += " texture='" + s->getTexturePath() + "'";
        if (auto* w = dynamic_cast<gx::ui::Widget*>(n)) line += w->isEnabled() ? " enabled" : " disabled";
        const gx::Vec2 at = n->getPosition();
        line += " at " + std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y));
        out.push_back(line);
        for (gx::Node* c : n->getChildren())
            Walk(c, path, out);
    }
};

} // namespace mjtest
