#pragma once

#include "framework/ui-kit/Panel.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace Corvel {

/// A full-screen window that fades in and out in scaled time. Whoever hears of its closing puts it away.
class BigPanel : public Panel {
public:
    bool IsDeleteOnClose() const override { return DeleteOnClose; }

    Ref<CanvasGroup> CGroup;
    Ref<Image> Background;
    Ref<Button> CloseButton;
    bool DeleteOnClose = false;

protected:
    void OnStart() override;

    void OnShowStart() override;
    void OnShowFinish() override;
    void OnCloseStart() override;

private:
    AUTHORED_FIELDS(BigPanel, Panel, CGroup, Background, CloseButton, DeleteOnClose)
};

} // namespace Corvel
