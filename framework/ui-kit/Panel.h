#pragma once

#include "framework/Framework.h"

#include <functional>

namespace Corvel {

/// A window that opens and closes with an animation.
class IPanel {
public:
    using CloseStartCallback = std::function<void(IPanel& a_panel)>;
    using CloseFinishCallback = std::function<void(IPanel& a_panel, bool a_deleteOnClose)>;

    virtual void Show() = 0;
    virtual void Close() = 0;
    virtual Object& GetPanelObject() const = 0;
    /// Whether that animation is running.
    virtual bool IsShowing() const = 0;
    virtual bool IsClosing() const = 0;
    virtual bool IsCanCloseByBack() const = 0;
    virtual void InitCloseCallbacksInUIManager(CloseStartCallback a_closeStart, CloseFinishCallback a_closeFinish) = 0;

protected:
    ~IPanel() = default;
};

/// The base of windows. It drops requests to show or close while an animation runs; a derived class plays the
/// animations from the start hooks and calls the finish hooks at their end.
class Panel : public Component, public IPanel {
public:
    void Show() override;
    void Close() override;
    Object& GetPanelObject() const override { return GetObject(); }
    bool IsShowing() const override { return IsShowingAnim; }
    bool IsClosing() const override { return IsClosingAnim; }
    bool IsCanCloseByBack() const override { return m_isCanCloseByBack; }
    void InitCloseCallbacksInUIManager(CloseStartCallback a_closeStart, CloseFinishCallback a_closeFinish) override;

    /// From the start of its showing to the end of its closing.
    bool IsPanelShown() const { return m_isPanelShown; }
    virtual bool IsDeleteOnClose() const { return false; }

protected:
    virtual void OnShowStart() {}
    virtual void OnShowFinish();
    virtual void OnCloseStart();
    virtual void OnCloseFinish();

private:
    CloseStartCallback PanelCloseStartCallback;
    CloseFinishCallback PanelCloseFinishCallback;
    bool IsShowingAnim = false;
    bool IsClosingAnim = false;
    bool m_isPanelShown = false;
    bool m_isCanCloseByBack = false;

    AUTHORED_FIELDS(Panel, Component, m_isCanCloseByBack)
};

} // namespace Corvel
