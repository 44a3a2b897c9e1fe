// The face chooser and the grid of built-in faces: how the grid is filled and marked, what confirming
// sends, and the custom face through the host back to the user information page.
#include "core/util/host_callbacks.h"
#include "core/util/node_search.h"
#include "lobby/face_layers.h"
#include "lobby/user_info_scene.h"
#include "tests/support/account_fixture.h"
#include "tools/world/input.h"

namespace {

using accounttest::AccountTest;
using accounttest::queryOf;

// Helpers for the tests of the grid; the chooser and custom face tests build on the same fixture.
class FaceTest : public AccountTest {
protected:
    // The grid is filled from the face count while it is set up, so setFaceCount has to be called
    // before this. A layer whose init fails was not yet autoreleased and is deleted here.
    SystemFaceLayer* openGrid() {
        auto* grid = new SystemFaceLayer();
        if (!grid->init()) {
            delete grid;
            return nullptr;
        }
        grid->autorelease();
        scene()->addChild(grid);
        return grid;
    }
    // The index counts list items from 0, whereas faces count from 1. With 20 faces in each list,
    // item 0 is face 1 in the first list and face 21 in the second.
    static gx::Node* faceButton(gx::ui::ListView* list, int index) {
        return TLSeekNodeByName(list->getItem(index), "Button_face");
    }
    // Returns the face numbers whose mark is showing. Each entry of faceMarks is a pair: the first
    // mark shows the face just tapped, the second the confirmed one, and checks picks between
    // them. Entry i belongs to face i + 1, and an entry without a mark is skipped.
    static std::vector<int> visible(const SystemFaceLayer* grid, bool checks) {
        std::vector<int> faces;
        for (size_t i = 0; i < grid->faceMarks().size(); ++i) {
            gx::Node* mark = checks ? grid->faceMarks()[i].second : grid->faceMarks()[i].first;
            if (mark && mark->isVisible()) faces.push_back(static_cast<int>(i) + 1);
        }
        return faces;
    }
};

// 41 / 2 leaves 20 faces for each list, so face 41 is not offered. The first list runs from 1 to
// 20 and the second from 21 to 40, which makes its item 19 face 40. The record starts with face 3,
// so that one carries the check mark.
TEST_F(FaceTest, AnOddCountSplitsIntoTwoEqualListsAndMarksTheFaceInUse) {
    setFaceCount(41);
    SystemFaceLayer* grid = openGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->manList()->getItems().size(), 20u);
    ASSERT_EQ(grid->womanList()->getItems().size(), 20u);
    ASSERT_EQ(grid->faceMarks().size(), 40u);
    EXPECT_FALSE(grid->manList()->isScrollBarEnabled());
    EXPECT_EQ(faceButton(grid->manList(), 0)->getTag(), 1);
    EXPECT_EQ(faceButton(grid->womanList(), 0)->getTag(), 21);
    auto* picture =
        dynamic_cast<gx::ui::ImageView*>(TLSeekNodeByName(grid->womanList()->getItem(19), "Image_face"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getTextureFile(), "facenew/face_40.png");
    EXPECT_EQ(visible(grid, true), std::vector<int>{3});
    EXPECT_TRUE(visible(grid, false).empty());
}

TEST_F(FaceTest, ACustomFaceOrNoCountMarksNothing) {
    setFaceCount(10);
    // 1500 lies beyond the ten faces of the grid, so no entry exists that could be marked.
    user().wFaceID = 1500;
    SystemFaceLayer* grid = openGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(visible(grid, true).empty());

    // With a count of 0 the grid still opens, with no entries. Confirming has to cope with that
    // and send nothing.
    setFaceCount(0);
    SystemFaceLayer* empty = openGrid();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->faceMarks().empty());
    empty->onButtonCmd(SystemFaceLayer::kCmdOk);
    EXPECT_EQ(settledRequests().size(), 0u);
}

// Goes through confirming with no choice, with the face in use, and with a new face; only the last
// sends a request.
TEST_F(FaceTest, ConfirmingSendsOnlyAChangedChoice) {
    setFaceCount(41);
    SystemFaceLayer* grid = openGrid();
    ASSERT_NE(grid, nullptr);
    grid->onButtonCmd(SystemFaceLayer::kCmdOk);
    EXPECT_EQ(visible(grid, true), std::vector<int>{3}) << "nothing chosen moves no mark";

    // The selection shows as soon as the touch begins, before the finger is lifted. Item 2 is face
    // 3, the one already in use.
    grid->menuFace(faceButton(grid->manList(), 2), gx::ui::TouchEventType::BEGAN);
    EXPECT_EQ(visible(grid, false), std::vector<int>{3});
    grid->onButtonCmd(SystemFaceLayer::kCmdOk);
    EXPECT_EQ(visible(grid, true), std::vector<int>{3});
    EXPECT_EQ(settledRequests().size(), 0u) << "the face in use is not sent again";

    grid->menuFace(faceButton(grid->manList(), 0), gx::ui::TouchEventType::ENDED);
    // Item 4 of the second list is face 21 + 4 = 25. Its selection mark must replace the one on
    // face 1.
    grid->menuFace(faceButton(grid->womanList(), 4), gx::ui::TouchEventType::ENDED);
    EXPECT_EQ(visible(grid, false), std::vector<int>{25}) << "only the face tapped last";
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(grid, "Button_Ok")));
    EXPECT_EQ(visible(grid, true), std::vector<int>{25});
    const auto sent = requests(1);
    ASSERT_EQ(sent.size(), 1u);
    // The request carries the gender along with the face, so the unchanged gender 1 is sent as
    // well.
    EXPECT_EQ(queryOf(sent[0]),
              std::string("userID=7001&sessionID=") + accounttest::kDigest + "&faceID=25&gender=1");
    EXPECT_EQ(user().wFaceID, 3) << "the page applies the reply";
    EXPECT_NE(grid->getParent(), nullptr);
}

// A touch the grid takes back (a scroll, the system) chooses nothing: the selection of before stays and
// OK sends only that.
TEST_F(FaceTest, ACancelledTouchOnAFaceSelectsNothing) {
    // Touches are given in world coordinates, so the middle of the node is converted from its own
    // space.
    auto centre = [](gx::Node* node) {
        const gx::Size& s = node->getContentSize();
        return node->convertToWorldSpace(gx::Vec2(s.width / 2.f, s.height / 2.f));
    };
    setFaceCount(41);
    SystemFaceLayer* grid = openGrid();
    ASSERT_NE(grid, nullptr);
    gx::Node* face25 = faceButton(grid->womanList(), 4);
    gx::Node* face2 = faceButton(grid->manList(), 1);

    // The touch begins on the face and is then cancelled, with nothing selected before it.
    // Confirming afterwards leaves the check mark on face 3.
    gxtest::touchDown(centre(face25));
    gxtest::touchCancel(centre(face25));
    EXPECT_TRUE(visible(grid, false).empty());
    grid->onButtonCmd(SystemFaceLayer::kCmdOk);
    EXPECT_EQ(visible(grid, true), std::vector<int>{3});
    EXPECT_EQ(settledRequests().size(), 0u);

    // With face 2 tapped, a cancelled touch on face 25 gives face 2 back.
    ASSERT_TRUE(gxtest::tapNode(face2));
    gxtest::touchDown(centre(face25));
    gxtest::touchCancel(centre(face25));
    EXPECT_EQ(visible(grid, false), std::vector<int>{2});
    grid->onButtonCmd(SystemFaceLayer::kCmdOk);
    const auto sent = requests(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(queryOf(sent[0]),
              std::string("userID=7001&sessionID=") + accounttest::kDigest + "&faceID=2&gender=1");
}

// The grid has to become a child of the page and not of the chooser, because the chooser leaves
// the tree and would take the grid with it.
TEST_F(FaceTest, ChooserOpensTheGridBesideItselfAndGoes) {
    setFaceCount(6);
    UserInfoScene* page = UserInfoScene::create();
    ASSERT_NE(page, nullptr);
    scene()->addChild(page);
    page->onButtonCmd(UserInfoScene::kCmdHead);
    MedifyFaceLayer* chooser = nullptr;
    for (gx::Node* n : page->getChildren())
        if (auto* c = dynamic_cast<MedifyFaceLayer*>(n)) chooser = c;
    ASSERT_NE(chooser, nullptr);
    // Keeps the chooser alive once the page has let go of it, so that its parent can still be
    // read.
    gx::RefPtr<MedifyFaceLayer> keep(chooser);
    chooser->onButtonCmd(MedifyFaceLayer::kCmdSystem);
    EXPECT_EQ(chooser->getParent(), nullptr);
    bool grid = false;
    for (gx::Node* n : page->getChildren())
        grid = grid || dynamic_cast<SystemFaceLayer*>(n);
    EXPECT_TRUE(grid);
}

class CustomFacePath : public FaceTest, public ::testing::WithParamInterface<bool> {};

// Runs the whole way from the button to the record. The host is asked once, with the camera flag,
// the user id, the session digest and the upload address, and the chooser closes without waiting
// for an answer.
TEST_P(CustomFacePath, HostIsAskedAndItsResultReloadsTheFace) {
    const bool camera = GetParam();
    UserInfoScene* page = UserInfoScene::create();
    ASSERT_NE(page, nullptr);
    scene()->addChild(page);
    accounttest::PlazaRecorder plaza;
    page->onButtonCmd(UserInfoScene::kCmdHead);
    m_stage.step();
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(page, camera ? "Button_xj" : "Button_xc")));
    for (gx::Node* n : page->getChildren())
        EXPECT_EQ(dynamic_cast<MedifyFaceLayer*>(n), nullptr);
    const auto calls = m_host.callsOf(host::Call::CustomFace);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args,
              (std::vector<std::string>{camera ? "true" : "false", "7001", accounttest::kDigest,
                                        std::string(accounttest::kHome) + "/api/avatarsubmit"}));

    // Plays the part of the host reporting back: result 0, face 2001, version 5. The new face is
    // written to the record and the lobby hears 3/0.
    CustomFaceIDRelust(0, 2001, 5);
    EXPECT_EQ(user().wFaceID, 2001);
    EXPECT_EQ(user().dwCustomFaceVer, 5u);
    EXPECT_EQ(plaza.heard, std::vector<std::string>{"3/0"});
}

INSTANTIATE_TEST_SUITE_P(CameraOrAlbum, CustomFacePath, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Camera" : "Album"; });

} // namespace
