#pragma once

#include "framework/ui-kit/Panel.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"

namespace Corvel {

/// A window that pops up over a dimmed screen. Each of its parts is optional.
class PopupPanel : public Panel {
public:
    bool IsDeleteOnClose() const override { return DeleteOnClose; }

    /// The content, which takes no input while an animation runs.
    Ref<CanvasGroup> InnerCGroup;
    Ref<Widget> ScalableRect;
    Ref<Image> Background;
    Ref<Button> CloseButton;
    bool DeleteOnClose = true;
    float BackgroundAlpha = 0.82F;

protected:
    void OnStart() override;
    void OnDestroy() override;

    void OnShowStart() override;
    void OnShowFinish() override;
    void OnCloseStart() override;
    void OnCloseFinish() override;

private:
    Task<> FinishShowLater();

    AUTHORED_FIELDS(PopupPanel, Panel, InnerCGroup, ScalableRect, Background, CloseButton, DeleteOnClose,
                    BackgroundAlpha)
};

} // namespace Corvel
