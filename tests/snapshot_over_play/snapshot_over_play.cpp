/*
 * Applies each of a kind's registered snapshots to a newly opened table and to a table already
 * driven into each registered live state, and fails with a list of differences where the two
 * recordings disagree. Register objects fill one shared list during static initialisation, and
 * GoogleTest then makes tests for each index of that list. A run opens a table, drives it if a
 * live state is given, levels clock and random source, applies the snapshot and takes three
 * moments. A moment is plain lines of text, so comparing tables means comparing lines. Taking one
 * also empties the frame's logs, so the order of the calls decides what each moment holds.
 */
#include "tests/snapshot_over_play/snapshot_over_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <memory>
#include <set>

#include "app/app_modules.h"
#include "core/state/game_kinds.h"
#include "engine/label.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"
#include "tests/support/game_server_fixture.h"
#include "tests/support/tap_every_button.h"
#include "tools/world/input.h"

namespace snapplay {

namespace {

constexpr double kStepSeconds = Table::kStepSeconds;
// Both tables take the snapshot at the same moment of the wall clock and of the random source, so that
// what a table draws from either is no difference between them.
constexpr int64_t kWallTime = 1767000000;
constexpr long kSeed = 20261229;

// A local static is built on the first call, so Register objects in other source files can add to
// it in whatever order the files' static objects are initialised.
std::vector<KindCases>& registry() {
    static std::vector<KindCases> cases;
    return cases;
}

} // namespace

// Appends without looking for duplicates: a kind registered twice is compared twice, and paramName
// keeps the two apart.
Register::Register(std::vector<KindCases> cases) {
    for (KindCases& k : cases)
        registry().push_back(std::move(k));
}

const std::vector<KindCases>& registered() { return registry(); }

namespace {

// What a person sees of a node: where it is in the tree, what it says and shows, whether it takes a tap.
std::string describe(const gx::Node* n) {
    std::string line;
    auto add = [&line](const char* what, const std::string& v) {
        if (!v.empty()) line += std::string(" ") + what + "'" + v + "'";
    };
    // A disabled widget reads as disabled whatever its touch flag says; an enabled one that takes
    // no touch adds nothing.
    if (auto* w = dynamic_cast<const gx::ui::Widget*>(n))
        line += w->isEnabled() ? (w->isTouchEnabled() ? " touch" : "") : " disabled";
    // The first type that matches decides which fields are read, so a type derived from another
    // one in this chain has to be tested before its base.
    if (auto* b = dynamic_cast<const gx::ui::Button*>(n)) {
        add("picture", b->getShownFile());
        add("title", b->getTitleText());
    } else if (auto* i = dynamic_cast<const gx::ui::ImageView*>(n)) {
        add("picture", i->getTextureFile());
    } else if (auto* t = dynamic_cast<const gx::ui::Text*>(n)) {
        add("text", t->getString());
    } else if (auto* a = dynamic_cast<const gx::ui::TextAtlas*>(n)) {
        add("text", a->getString());
    } else if (auto* l = dynamic_cast<const gx::Label*>(n)) {
        add("text", l->getString());
    } else if (auto* l = dynamic_cast<const gx::LabelAtlas*>(n)) {
        add("text", l->getString());
    } else if (auto* s = dynamic_cast<const gx::Sprite*>(n)) {
        add("picture", s->getTexturePath());
    } else if (auto* p = dynamic_cast<const gx::ui::Layout*>(n)) {
        add("picture", p->getBackGroundImageFile());
    }
    // Rounded to whole units, so x = 10.2 and x = 10.4 both read as 10 and small float noise
    // seldom shows up as a difference.
    const gx::Vec2 at = n->convertToWorldSpaceAR(gx::Vec2(0, 0));
    char where[64];
    std::snprintf(where, sizeof where, " at(%ld,%ld)", std::lround(at.x), std::lround(at.y));
    line += where;
    // Opacity is compared in steps of 16: 200 and 207 both read as 12, 208 reads as 13. Full
    // opacity adds nothing to the line.
    if (n->getDisplayedOpacity() < 255) line += " opacity" + std::to_string(n->getDisplayedOpacity() / 16);
    return line;
}

// Goes down the tree depth first. A hidden node ends the walk for its whole subtree, so a child
// flagged visible below it is not listed.
void collectShown(const gx::Node* n, const std::string& parent, std::vector<std::string>& out) {
    if (!n->isVisible()) return;
    std::string name = n->getName();
    if (name.empty()) name = dynamic_cast<const gx::Sprite*>(n) ? "<sprite>" : "<node>";
    const std::string path = parent + "/" + name;
    out.push_back(path + describe(n));
    for (const gx::Node* child : n->getChildren())
        collectShown(child, path, out);
}

// Two digits per byte with leading zeros, so {0x0A, 0xFF} gives 0aff and no two different records
// share a text.
std::string hex(const std::vector<uint8_t>& bytes) {
    std::string s;
    char b[4];
    for (uint8_t v : bytes) {
        std::snprintf(b, sizeof b, "%02x", v);
        s += b;
    }
    return s;
}

// What the table shows and what it did, over one span of time.
struct Moment {
    std::vector<std::string> shown; // sorted: the order among siblings is not something anyone sees
    std::vector<std::string> did;   // sent, readies, exits, sit-downs, in order
    bool operator==(const Moment&) const = default;
};

// When the table does not open, opened stays false and the three moments stay empty.
struct Recording {
    bool opened = false;
    bool accepted = false;
    Moment early, late, tapped;
};

// Shown is the state at the call; did is what gathered since the previous call, because the logs
// are emptied at the end. Events are grouped by type, so the order holds within the sends or
// within the exits, but not between a send and an exit.
Moment takeMoment(qmtest::KindTable& table) {
    Moment m;
    collectShown(table.panel(), "", m.shown);
    std::sort(m.shown.begin(), m.shown.end());
    qmtest::RecordingFrameUI& f = table.frame;
    for (const qmtest::SentMessage& s : f.sent)
        m.did.push_back("sent " + std::to_string(s.main) + "/" + std::to_string(s.sub) + " [" + hex(s.data) + "]");
    for (int i = 0; i < f.readies; ++i)
        m.did.push_back("ready");
    for (bool e : f.exits)
        m.did.push_back(std::string("exit ") + (e ? "1" : "0"));
    for (const auto& [t, c] : f.sitDowns)
        m.did.push_back("sit down " + std::to_string(t) + "/" + std::to_string(c));
    f.sent.clear();
    f.readies = 0;
    f.exits.clear();
    f.sitDowns.clear();
    return m;
}

// Lines of `a` that `b` lacks, at most a few.
std::string missingFrom(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    // A multiset counts repeats: with x twice in a and once in b, one x is reported. Erasing by
    // iterator below removes a single copy.
    std::multiset<std::string> rest(b.begin(), b.end());
    std::string out;
    int shown = 0, more = 0;
    for (const std::string& line : a) {
        auto it = rest.find(line);
        if (it != rest.end()) {
            rest.erase(it);
            continue;
        }
        // With 15 missing lines, 12 are printed and the tail says that 3 more exist.
        if (shown < 12) {
            out += "\n      " + line;
            ++shown;
        } else {
            ++more;
        }
    }
    if (more) out += "\n      ... and " + std::to_string(more) + " more";
    return out;
}

// Shown is compared in both directions, as each side may have lines the other lacks.
std::string differences(const char* when, const Moment& fresh, const Moment& live) {
    std::string out;
    if (const std::string only = missingFrom(fresh.shown, live.shown); !only.empty())
        out += std::string("\n  ") + when + ", shown on the fresh table only:" + only;
    if (const std::string only = missingFrom(live.shown, fresh.shown); !only.empty())
        out += std::string("\n  ") + when + ", shown on the live table only:" + only;
    if (fresh.did != live.did) {
        // Both sequences are printed against an empty list, because the same events in another
        // order would leave nothing missing on either side.
        out += std::string("\n  ") + when + ", the fresh table did:" + missingFrom(fresh.did, {}) + "\n  " + when +
               ", the live table did:" + missingFrom(live.did, {});
    }
    return out;
}

// An empty result means that the recordings agree; both parameterised tests rely on that.
std::string differences(const Recording& fresh, const Recording& live) {
    std::string out;
    if (fresh.accepted != live.accepted)
        out += std::string("\n  the snapshot was ") + (fresh.accepted ? "taken" : "refused") + " by the fresh table, " +
               (live.accepted ? "taken" : "refused") + " by the live one";
    out += differences("0.5 s after", fresh.early, live.early);
    out += differences("30 s after", fresh.late, live.late);
    out += differences("every button tapped, 30 s", fresh.tapped, live.tapped);
    return out;
}

std::string nameOf(const KindCases& k) {
    return std::to_string(k.kind) + " " + game_kinds::sceneClassOf(k.kind) + " at " + std::to_string(k.chairs) +
           " chairs" + (k.looker ? ", looking on" : "");
}

// The parameter is an index into registered(), not the cases themselves, so the name and the body
// of a test look up the same entry.
class SnapshotOverPlay : public qmtest::GameServerTest, public ::testing::WithParamInterface<size_t> {
protected:
    void SetUp() override {
        GameServerTest::SetUp();
        registerAppModules();
    }

    // The kind's table, driven into `live` when there is one, then given the snapshot at a moment both
    // runs share; what it shows and does is taken half a second and thirty seconds later, and again after
    // every button a person could reach has been tapped once.
    Recording run(const KindCases& k, const Snapshot& s, const LiveState* live) {
        Recording r;
        qmtest::KindTable kt(m_stage);
        Table table(m_stage, kt);
        if (!kt.open(k.kind, k.looker, {k.chairs})) return r;
        r.opened = true;
        if (live) live->drive(table);
        // The result is dropped on purpose: the call empties the logs of what opening and driving
        // the table caused, which would otherwise count as done after the snapshot.
        takeMoment(kt);
        // Clock and seed are set after the drive, since a live state may use up time and random
        // numbers that a fresh table does not.
        gx::srand48(kSeed);
        m_stage.clock().setUnixTime(kWallTime);
        r.accepted = table.snapshot(s.status, s.record);
        table.advance(0.5);
        r.early = takeMoment(kt);
        // 0.5 + 29.5 puts this moment 30 seconds after the snapshot.
        table.advance(29.5);
        r.late = takeMoment(kt);
        // The taps come after the two untouched moments because they change the table. What they
        // send lands in the last moment, together with the 30 seconds that follow.
        qmtest::TapEveryButton(kt.panel(), [&] { table.advance(kStepSeconds); });
        table.advance(30.0);
        r.tapped = takeMoment(kt);
        kt.close();
        return r;
    }
};

TEST_P(SnapshotOverPlay, ASnapshotOverALiveTableEndsAsOnAFreshOne) {
    const KindCases& k = registered()[GetParam()];
    ASSERT_FALSE(k.snapshots.empty()) << nameOf(k) << ": no snapshot";
    ASSERT_FALSE(k.lives.empty()) << nameOf(k) << ": no live state";
    for (const Snapshot& s : k.snapshots) {
        // One fresh run serves all live states of this snapshot. With 5 snapshots and 7 live
        // states that makes 5 + 5 * 7 = 40 runs.
        const Recording fresh = run(k, s, nullptr);
        ASSERT_TRUE(fresh.opened) << nameOf(k) << " does not open";
        for (const LiveState& l : k.lives) {
            const Recording live = run(k, s, &l);
            const std::string diff = differences(fresh, live);
            // ADD_FAILURE does not stop the test, so one pass reports each pair that differs.
            if (!diff.empty())
                ADD_FAILURE() << nameOf(k) << ": snapshot '" << s.name << "' (status " << int(s.status) << ") over '"
                              << l.name << "'" << diff;
        }
    }
}

// The comparison can fail: two different snapshots leave two different tables.
TEST_P(SnapshotOverPlay, TwoDifferentSnapshotsLeaveDifferentTables) {
    const KindCases& k = registered()[GetParam()];
    if (k.snapshots.size() < 2) GTEST_SKIP() << nameOf(k) << " has one snapshot";
    const Recording first = run(k, k.snapshots[0], nullptr);
    const Recording second = run(k, k.snapshots[1], nullptr);
    EXPECT_NE(differences(first, second), "")
        << nameOf(k) << ": '" << k.snapshots[0].name << "' and '" << k.snapshots[1].name << "' leave the same table";
}

// GoogleTest needs unique names of letters, digits and underscores. The first entry keeps the
// plain name, such as kind48_4chairs_looker; a later equal one at index 9 gets _9 at its end.
std::string paramName(const ::testing::TestParamInfo<size_t>& info) {
    const KindCases& k = registered()[info.param];
    std::string name = "kind" + std::to_string(k.kind) + "_" + std::to_string(k.chairs) + "chairs";
    if (k.looker) name += "_looker";
    // Two registrations of one kind, chair count and seat keep apart by their place.
    for (size_t i = 0; i < info.param; ++i)
        if (const KindCases& o = registered()[i]; o.kind == k.kind && o.chairs == k.chairs && o.looker == k.looker)
            return name + "_" + std::to_string(info.param);
    return name;
}

// Every kind the application registers has its states in the comparison, as a player and as a looker.
TEST(SnapshotOverPlayKinds, EveryKindIsComparedForAPlayerAndALooker) {
    std::vector<std::string> missing;
    for (const auto& k : game_kinds::sceneKinds())
        for (bool looker : {false, true}) {
            // The chair count is not asked for: one registration per kind and seat is enough here.
            const bool found = std::any_of(registered().begin(), registered().end(), [&](const KindCases& c) {
                return c.kind == k.kind && c.looker == looker;
            });
            if (!found) missing.push_back(std::to_string(k.kind) + (looker ? " looking on" : " playing"));
        }
    EXPECT_EQ(missing, std::vector<std::string>{});
}

// GoogleTest evaluates the range when it is initialised from main, after the static Register
// objects have filled the list.
INSTANTIATE_TEST_SUITE_P(Kinds, SnapshotOverPlay, ::testing::Range<size_t>(0, registered().size()), paramName);
// With nothing registered the range is empty, and GoogleTest would otherwise report the suite as
// never instantiated.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SnapshotOverPlay);

} // namespace

} // namespace snapplay
