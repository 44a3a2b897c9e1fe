#pragma once
// Choosing the player's face: a small chooser between the built-in faces and a picture of the player's
// own (camera or album, uploaded by the host), and the grid of built-in faces, men's on one list and
// women's on the other. Both only send; the user information page applies the replies. Main thread only.
#include <utility>
#include <vector>

#include "core/state/base_layer.h"
#include "engine/widgets/scroll_view.h"

class MedifyFaceLayer : public BaseLayer {
public:
    enum Command { kCmdClose = 10031, kCmdSystem = 10032, kCmdCamera = 10033, kCmdAlbum = 10034 };
    static constexpr const char* kLayout = "NewMedifyFaceLayer.csb";
    static constexpr const char* kUploadPath = "/api/avatarsubmit";

    void onButtonCmd(int command) override;
    bool InitUI() override;

private:
    void CustomFace(bool camera);
};

class SystemFaceLayer : public BaseLayer {
public:
    enum Command { kCmdClose = 10041, kCmdOk = 10042 };
    static constexpr const char* kLayout = "NewSystemFaceLayer.csb";
    static constexpr const char* kCountFile = "facenew/FaceCount.plist";
    static constexpr const char* kFacePicture = "facenew/face_%d.png";

    void onButtonCmd(int command) override;
    bool InitUI() override;
    void createFaceView();
    void menuFace(gx::Ref* sender, gx::ui::TouchEventType type);

    // Face n (from 1) is entry n - 1: its selection mark and its check mark.
    const std::vector<std::pair<gx::Node*, gx::Node*>>& faceMarks() const { return m_vecFaceMarks; }
    gx::ui::ListView* manList() const { return m_pManList; }
    gx::ui::ListView* womanList() const { return m_pWomanList; }

private:
    void Confirm();
    // Shows the selection mark of that face only (none for 0 or a face outside the grid).
    void showSelected(int face);
    // The first face whose selection mark shows; 0 for none.
    int selectedFace() const;

    std::vector<std::pair<gx::Node*, gx::Node*>> m_vecFaceMarks;
    // The face selected when the touch under way began, given back when that touch is cancelled.
    int m_selectedBeforeTouch = 0;
    gx::ui::ListView* m_pManList = nullptr;
    gx::ui::ListView* m_pWomanList = nullptr;
};
