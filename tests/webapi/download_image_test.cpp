/*
 * Checks how pictures are fetched over HTTP, cached on disk and put on scene nodes, using a real
 * web server on loopback. A cached picture is shown during the call itself; otherwise the node
 * gets a request number as its tag, and the finished download looks for that tag to find the node
 * again. Tests drive the main loop through the stage until no download is pending, and use held
 * replies to fix the moment at which a transfer ends. Later tests damage or block the cache file
 * and read the log, which the fixture collects under a mutex.
 */
#include "tests/webapi/web_fixture.h"

#include "core/services/download_image.h"
#include "core/util/md5.h"
#include "engine/image.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"
#include "tools/world/web_server.h"
#include "engine/texture_cache.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <vector>

#include "engine/files_log.h"
#include "tests/support/owner_rights.h"

#include <sys/stat.h>

namespace {

// Two by two pixels at four bytes each make the 16 bytes assigned here. The result is a real PNG,
// so a test can cut it short to get a damaged one.
std::string pngBytes() {
    gx::Image image;
    image.width = 2;
    image.height = 2;
    image.rgba.assign(16, 0x7F);
    return gx::encodePng(image);
}

class PictureTest : public webtest::WebTest {
protected:
    // The two base addresses end in different paths, so the request target shows which one a
    // download used. The last argument of DownloadImage() picks between them: false for /img/,
    // true for /up/.
    void SetUp() override {
        WebTest::SetUp();
        state()->m_BaseConfig.ImgService = m_server.baseUrl() + "/img/";
        state()->m_BaseConfig.UpLoadUrl = m_server.baseUrl() + "/up/";
        // The sink appends under the mutex because a log line may be written by another thread
        // while the test reads the list.
        gx::setLogSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(m_logMutex);
            m_log.push_back(line);
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it is taken out before the members it writes to are
        // destroyed.
        gx::setLogSink({});
        WebTest::TearDown();
    }

    // Returns a copy, so callers can go through the lines without holding the lock while new ones
    // are added.
    std::vector<std::string> logLines() {
        std::lock_guard<std::mutex> lock(m_logMutex);
        return m_log;
    }
    void clearLog() {
        std::lock_guard<std::mutex> lock(m_logMutex);
        m_log.clear();
    }
    bool logged(const std::string& part) {
        for (const std::string& line : logLines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    CDownloadImage* pictures() { return CDownloadImage::getInstance(); }

    // Puts a node in the running scene and hands it back with its own type. A finished download
    // finds its node there by tag, so a node outside the scene wouldn't be filled.
    template <class T> T* onScene(T* node) {
        m_stage.scene()->addChild(node);
        return node;
    }

    bool fileExists(const std::string& address) {
        return gx::FileUtils::instance().isFileExist(CDownloadImage::cacheFilePath(address));
    }

    // Runs frames until nothing is pending. A download counts as pending until the main loop has
    // dealt with its result, so the node and the file can be checked right after this returns
    // true.
    bool waitForDownloads() {
        return m_stage.runUntil([&] { return pictures()->pendingCount() == 0; });
    }

    gxtest::WebServer m_server;
    std::mutex m_logMutex;
    std::vector<std::string> m_log;
};

// What a node shows, whatever its kind.
std::string shown(gx::Node* node) {
    // The first cast that fits decides, and a node of any other kind gives an empty string.
    if (auto* b = dynamic_cast<gx::ui::Button*>(node)) return b->getNormalFile();
    if (auto* i = dynamic_cast<gx::ui::ImageView*>(node)) return i->getTextureFile();
    if (auto* s = dynamic_cast<gx::Sprite*>(node)) return s->getTexturePath();
    return {};
}

TEST_F(PictureTest, ACachedPictureIsShownAtOnceOnEveryNodeKindWithoutARequest) {
    gx::Image image;
    ASSERT_TRUE(gx::decodeImage(pngBytes().data(), pngBytes().size(), &image));
    // The picture is stored under the path the handler itself works out, which makes the calls
    // below find it in the cache.
    const std::string file = CDownloadImage::cacheFilePath("face/cached.png");
    ASSERT_TRUE(gx::saveImagePng(image, file));
    EXPECT_EQ(
        file, dir() + [] {
            // md5Value() writes into its second argument, hence the small lambda. The file name is
            // the digest of the address followed by .png, placed directly after dir().
            std::string key;
            md5Value("face/cached.png", key);
            return key;
        }() + ".png");

    gx::ui::Button* button = onScene(gx::ui::Button::create());
    gx::Node* nodes[] = {button, onScene(gx::ui::ImageView::create()), onScene(gx::Sprite::create())};
    for (gx::Node* node : nodes) {
        // The tag tells the two ways apart: a cached picture leaves it at 5, while a download
        // would overwrite it with a request number.
        node->setTag(5);
        pictures()->DownloadImage("face/cached.png", node, true, false);
        EXPECT_EQ(shown(node), file);
        EXPECT_EQ(node->getTag(), 5);
        // The calls ask for a spinner with their third argument, but with the picture at hand
        // there is nothing to wait for and none is added.
        EXPECT_EQ(node->getChildByTag(CDownloadImage::kSpinnerTag), nullptr);
    }
    EXPECT_EQ(button->getPressedFile(), file);
    EXPECT_EQ(button->getDisabledFile(), ""); // only a fresh download sets it
    // Gives a request started by mistake time to reach the server before the requests are counted.
    m_stage.advance(0.1);
    EXPECT_EQ(m_server.requestCount(), 0u);
    EXPECT_EQ(pictures()->pendingCount(), 0u);
}

TEST_F(PictureTest, ADownloadedPictureIsCachedAsPngAndShownOnTheNodeFoundByItsTag) {
    // The address ends in .jpg and the body is a PNG. The type is taken from the bytes, and the
    // cached file is a PNG whatever the address says.
    m_server.setFile("/img/face/new.jpg", 200, pngBytes());
    m_server.setFile("/up/7_1001.png", 200, pngBytes());
    gx::ui::Button* button = onScene(gx::ui::Button::create());
    // Hidden on purpose: the finished download is expected to make the node visible.
    button->setVisible(false);
    pictures()->DownloadImage("face/new.jpg", button, true, false);
    // Request numbers run on from the handler's earlier downloads, above the tags screens give.
    const int first = button->getTag();
    EXPECT_GT(first, CDownloadImage::kFirstRequest);
    EXPECT_NE(button->getChildByTag(CDownloadImage::kSpinnerTag), nullptr);
    gx::Sprite* face = onScene(gx::Sprite::create());
    pictures()->DownloadImage("7_1001.png", face, false, true);
    // Numbers are handed out one after the other, so two downloads running at once can't be
    // confused.
    EXPECT_EQ(face->getTag(), first + 1);
    ASSERT_TRUE(waitForDownloads());

    const std::string file = CDownloadImage::cacheFilePath("face/new.jpg");
    EXPECT_EQ(shown(button), file);
    EXPECT_EQ(button->getDisabledFile(), file);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->getChildByTag(CDownloadImage::kSpinnerTag), nullptr);
    EXPECT_EQ(shown(face), CDownloadImage::cacheFilePath("7_1001.png"));
    std::string stored = gx::FileUtils::instance().getStringFromFile(file);
    EXPECT_EQ(gx::detectImageFormat(stored.data(), stored.size()), gx::ImageFormat::Png);

    // The two transfers overlap and may reach the server in either order, so their targets are
    // compared as a set.
    std::set<std::string> paths;
    for (const auto& r : m_server.requests())
        paths.insert(r.target);
    EXPECT_EQ(paths, (std::set<std::string>{"/img/face/new.jpg", "/up/7_1001.png"}));
}

TEST_F(PictureTest, ABodyThatIsNotAPictureOrAFailureLeavesNoFileAndTheNextCallTriesAgain) {
    // The first three bodies come with status 200 but are no whole picture: text, nothing, and the
    // first 20 bytes of a PNG. The last is a good picture under status 404, so a failing status is
    // enough to refuse it.
    const struct {
        int status;
        std::string body;
    } cases[] = {
        {200, "<html>Server error</html>"}, {200, ""}, {200, pngBytes().substr(0, 20)}, {404, pngBytes()}};
    gx::Sprite* sprite = onScene(gx::Sprite::create());
    size_t expectedRequests = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.size());
        sprite->setTexture("old.png");
        m_server.reply("/img/broken.png", c.status, c.body);
        pictures()->DownloadImage("broken.png", sprite, false, false);
        ASSERT_TRUE(waitForDownloads());
        // The count grows by one per case: a failed address isn't remembered, and the next call
        // sends a new request.
        EXPECT_EQ(m_server.requestCount(), ++expectedRequests);
        EXPECT_FALSE(fileExists("broken.png"));
        EXPECT_EQ(shown(sprite), "old.png");
    }
    // No temporary file of the picture is left behind either.
    std::string key;
    md5Value("broken.png", key);
    // Searches for the key anywhere in the name, so a leftover is found whatever was added before
    // or after it.
    for (const gx::FileEntry& f : gx::FileUtils::instance().listFiles(dir()))
        EXPECT_EQ(f.name.find(key), std::string::npos) << f.name;
}

TEST_F(PictureTest, ANodeThatHasGoneShowsNothingButThePictureIsKept) {
    m_server.reply("/img/gone.png", 200, pngBytes(), /*held=*/true);
    gx::Sprite* sprite = onScene(gx::Sprite::create());
    pictures()->DownloadImage("gone.png", sprite, true, false);
    // The request must have arrived before the node leaves, otherwise the test wouldn't cover a
    // transfer that is already under way.
    ASSERT_TRUE(m_server.waitForRequests(1));
    // The test holds no reference of its own, so sprite isn't used after this line.
    sprite->removeFromParent();
    m_server.releaseHeld();
    ASSERT_TRUE(waitForDownloads());
    EXPECT_TRUE(fileExists("gone.png"));
}

TEST_F(PictureTest, TheSameNodeTwiceIsFilledOnlyByTheLastDownload) {
    // Replies to one path are used in order: the first request gets the held one, the second is
    // answered at once. That makes the later download finish first.
    m_server.reply("/img/twice.png", 200, pngBytes(), /*held=*/true);
    m_server.reply("/img/twice.png", 200, pngBytes());
    gx::ui::ImageView* image = onScene(gx::ui::ImageView::create());
    pictures()->DownloadImage("twice.png", image, false, false);
    const int first = image->getTag();
    // Without this wait the second request could arrive first and take the held reply.
    ASSERT_TRUE(m_server.waitForRequests(1));
    pictures()->DownloadImage("twice.png", image, false, false);
    EXPECT_EQ(image->getTag(), first + 1);
    // Pending falls from 2 to 1 when the second download is done, while the first is still held.
    ASSERT_TRUE(m_stage.runUntil([&] { return pictures()->pendingCount() == 1; }));
    EXPECT_EQ(shown(image), CDownloadImage::cacheFilePath("twice.png"));

    // Both downloads would show the same file, so another picture is set to make a late write by
    // the first one visible.
    image->loadTexture("placeholder.png");
    m_server.releaseHeld();
    ASSERT_TRUE(waitForDownloads());
    EXPECT_EQ(shown(image), "placeholder.png"); // the first number no longer finds the node
    EXPECT_EQ(m_server.requestCount(), 2u);
}

TEST_F(PictureTest, TheSpinnerIsGoneAfterFourSecondsWhileTheDownloadIsStillRunning) {
    m_server.reply("/img/slow.png", 200, pngBytes(), /*held=*/true);
    gx::ui::ImageView* image = onScene(gx::ui::ImageView::create());
    image->setContentSize(gx::Size(80.f, 60.f));
    pictures()->DownloadImage("slow.png", image, true, false);
    gx::Node* spinner = image->getChildByTag(CDownloadImage::kSpinnerTag);
    ASSERT_NE(spinner, nullptr);
    // The spinner sits in the middle of the node: half of 80 by 60 is 40 and 30.
    EXPECT_FLOAT_EQ(spinner->getPositionX(), 40.f);
    EXPECT_FLOAT_EQ(spinner->getPositionY(), 30.f);
    // 3.9 s is just short of the four-second limit, and the further 0.2 s brings the total to 4.1
    // s, just past it.
    m_stage.advance(3.9);
    EXPECT_NE(image->getChildByTag(CDownloadImage::kSpinnerTag), nullptr);
    m_stage.advance(0.2);
    EXPECT_EQ(image->getChildByTag(CDownloadImage::kSpinnerTag), nullptr);
    // The time limit removes the spinner only. The transfer goes on, and its picture is still
    // shown once it arrives.
    EXPECT_EQ(pictures()->pendingCount(), 1u);
    m_server.releaseHeld();
    ASSERT_TRUE(waitForDownloads());
    EXPECT_EQ(shown(image), CDownloadImage::cacheFilePath("slow.png"));
}

TEST_F(PictureTest, ANullAddressOrNodeDoesNothing) {
    gx::Sprite* sprite = onScene(gx::Sprite::create());
    pictures()->DownloadImage(nullptr, sprite, true, false);
    pictures()->DownloadImage("x.png", nullptr, true, false);
    // A tag equal to that of a fresh sprite shows that no request number was given out.
    EXPECT_EQ(sprite->getTag(), gx::Sprite::create()->getTag());
    EXPECT_EQ(pictures()->pendingCount(), 0u);
}

// A cached file that is no whole picture (cut short by a crash, emptied, replaced by text), that cannot be
// read, that is larger than any download may be (never read: it would hold the main loop and its memory),
// or that is not a file of the cache's own (a folder, a FIFO, a link) is set aside, said in the log with
// the picture's address, and fetched again; the fresh picture is shown and kept in its place.
TEST_F(PictureTest, ADamagedCachedPictureIsSetAsideAndFetchedAgain) {
    const std::string good = pngBytes();
    // The link's target is a perfectly good picture, so the link is refused for being a link and
    // not for its content.
    const std::string elsewhere = dir() + "elsewhere.png";
    std::ofstream(elsewhere, std::ios::binary) << good;
    enum class Kind { Bytes, Link, Folder, Fifo, Unreadable, TooLarge };
    const struct {
        const char* name;
        Kind kind;
        std::string bytes;
        const char* why;
    } cases[] = {
        {"cut short", Kind::Bytes, good.substr(0, good.size() / 2), "is not a whole picture"},
        {"empty", Kind::Bytes, "", "is not a whole picture"},
        {"text", Kind::Bytes, "<html>Server error</html>", "is not a whole picture"},
        {"a folder", Kind::Folder, "", "is not a file"},
        {"a link to another picture", Kind::Link, "", "is a symbolic link, which is not followed"},
        {"a FIFO", Kind::Fifo, "", "is not a file"},
        {"a file that cannot be read", Kind::Unreadable, good, "is unreadable (Permission denied)"},
        {"a byte above the download cap", Kind::TooLarge, good,
         "is larger than a download may be (8388608 bytes)"},
    };
    m_server.setFile("/img/face/damaged.png", 200, good);
    const std::string file = CDownloadImage::cacheFilePath("face/damaged.png");
    size_t requests = 0;
    std::set<std::string> asides; // every copy is kept: each case adds one
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left at this path, which by then is the freshly downloaded
        // picture.
        std::filesystem::remove_all(file);
        if (c.kind == Kind::Bytes || c.kind == Kind::Unreadable || c.kind == Kind::TooLarge)
            std::ofstream(file, std::ios::binary) << c.bytes;
        if (c.kind == Kind::Unreadable) std::filesystem::permissions(file, std::filesystem::perms::none);
        // Grows the file to 8388608 + 1 = 8388609 bytes. It still starts with a whole PNG, so size
        // alone can be the reason for the refusal.
        if (c.kind == Kind::TooLarge) std::filesystem::resize_file(file, CDownloadImage::kMaxPictureBytes + 1);
        // The folder gets something inside, which lets the check further down see that it was
        // moved with its contents.
        if (c.kind == Kind::Folder) std::filesystem::create_directories(file + "/inside");
        if (c.kind == Kind::Link) std::filesystem::create_symlink(elsewhere, file);
        if (c.kind == Kind::Fifo) {
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        }
        clearLog();
        gx::Sprite* sprite = onScene(gx::Sprite::create());
        sprite->setTexture("old.png");
        {
            // Limited to the one call that inspects the cached file. A file with all permission
            // bits cleared is unreadable only to a process that is bound by them.
            qmtest::OwnerRightsOnly owner;
            pictures()->DownloadImage("face/damaged.png", sprite, false, false);
        }
        // The old picture stays on the node until the new one has arrived; the damaged file isn't
        // shown in the meantime.
        EXPECT_EQ(shown(sprite), "old.png");
        ASSERT_TRUE(waitForDownloads());
        EXPECT_EQ(m_server.requestCount(), ++requests);
        EXPECT_EQ(shown(sprite), file);
        // Reading back the exact bytes also proves that an ordinary file now stands where the
        // folder, the FIFO or the link was.
        EXPECT_EQ(gx::FileUtils::instance().getStringFromFile(file), good);
        EXPECT_FALSE(std::filesystem::is_symlink(file));
        // The cache key looks like a digest and is masked in the log: the address says which picture it is.
        EXPECT_TRUE(logged("the file of face/damaged.png (")) << testing::PrintToString(logLines());
        EXPECT_TRUE(logged(c.why + std::string("; set aside as "))) << testing::PrintToString(logLines());
        std::string aside;
        const std::string prefix = std::filesystem::path(file).filename().string() + ".corrupt-";
        for (const auto& entry : std::filesystem::directory_iterator(dir())) {
            const std::string copy = entry.path().string();
            // Copies from earlier cases stay in the folder, so the new one is the name with the
            // right prefix that isn't in asides yet.
            if (entry.path().filename().string().rfind(prefix, 0) == 0 && !asides.count(copy)) aside = copy;
        }
        ASSERT_FALSE(aside.empty());
        asides.insert(aside);
        if (c.kind == Kind::Bytes || c.kind == Kind::Unreadable) {
            EXPECT_EQ(qmtest::bytesOfOwnFile(aside), c.bytes);
        }
        if (c.kind == Kind::TooLarge) {
            EXPECT_EQ(std::filesystem::file_size(aside), CDownloadImage::kMaxPictureBytes + 1);
        }
        if (c.kind == Kind::Fifo) {
            EXPECT_EQ(std::filesystem::status(aside).type(), std::filesystem::file_type::fifo);
        }
        if (c.kind == Kind::Folder) {
            EXPECT_TRUE(std::filesystem::exists(aside + "/inside"));
        }
        if (c.kind == Kind::Link) {
            EXPECT_EQ(std::filesystem::read_symlink(aside), elsewhere);
        }
        // Kept now: the next call shows it without a request.
        pictures()->DownloadImage("face/damaged.png", onScene(gx::Sprite::create()), false, false);
        // The count is unchanged because the picture just fetched is served from the cache.
        EXPECT_EQ(m_server.requestCount(), requests);
        sprite->removeFromParent();
    }
    // Eight cases leave eight different copies, so setting a file aside never replaced an earlier
    // copy.
    EXPECT_EQ(asides.size(), std::size(cases));
}

// A picture that arrives but cannot be kept (here a folder stands where the file would go) is not shown:
// the node keeps its picture, its visibility and its spinner, the failure is logged, and the next call
// fetches it again.
TEST_F(PictureTest, APictureThatCannotBeKeptIsNotShown) {
    m_server.setFile("/img/face/unkept.png", 200, pngBytes());
    const std::string file = CDownloadImage::cacheFilePath("face/unkept.png");
    gx::ui::Button* button = onScene(gx::ui::Button::create());
    button->loadTextureNormal("old.png");
    button->setVisible(false);
    // Nothing is in the way yet, so the call starts a normal download with a spinner.
    pictures()->DownloadImage("face/unkept.png", button, true, false);
    // The folder comes while the transfer is on its way: it is in the way of the picture's rename.
    std::filesystem::create_directories(file + "/inside");
    clearLog();
    ASSERT_TRUE(waitForDownloads());
    EXPECT_EQ(shown(button), "old.png");
    EXPECT_FALSE(button->isVisible());
    EXPECT_NE(button->getChildByTag(CDownloadImage::kSpinnerTag), nullptr);
    gx::Size size;
    // The file's path must not be known to the texture cache either, or a later lookup would show
    // a picture that was never stored.
    EXPECT_FALSE(gx::TextureCache::instance().sizeOf(file, &size));
    EXPECT_TRUE(logged("could not keep picture"));
    EXPECT_TRUE(std::filesystem::is_directory(file));
    // No temporary file of it is left behind.
    std::string key;
    md5Value("face/unkept.png", key);
    for (const gx::FileEntry& f : gx::FileUtils::instance().listFiles(dir()))
        EXPECT_EQ(f.name.find(".tmp"), std::string::npos) << f.name;
    m_server.setFile("/img/face/unkept.png", 200, pngBytes());
    // This call finds the folder at the cache path. Like the folder case above, it counts as
    // damaged and makes way, so this time the picture can be stored.
    pictures()->DownloadImage("face/unkept.png", onScene(gx::Sprite::create()), false, false);
    ASSERT_TRUE(waitForDownloads());
    EXPECT_EQ(m_server.requestCount(), 2u);
    // Non-empty content shows that a file has taken the folder's place.
    EXPECT_EQ(gx::FileUtils::instance().getStringFromFile(file).empty(), false);
}

} // namespace
