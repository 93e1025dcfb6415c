// The page's idle watch: a tick a second counts the idle time; the first limit reached either
// darkens the backlight step by step and turns it off, or suspends the device, once per idle
// period. A key-up or a pen press on the page ends the period and brings the light back.
#include <ce/device.h>
#include <shared/param_store.h>

#include "idle/backlight.h"
#include "idle/idle_timeouts.h"
#include "page/navi_setting_dlg.h"

void CNaviSettingDlg::ReadIdleTimeouts() {
  m_nDimTimeout = DimTimeoutOf(ReadIdleChoice(PARAM_DIM_TIMEOUT));
  m_nSuspendTimeout = SuspendTimeoutOf(ReadIdleChoice(PARAM_SUSPEND_TIMEOUT));
}

void CNaviSettingDlg::OnTimer(UINT nIDEvent) {
  // Read at every tick, so that a changed choice counts from the next one.
  ReadIdleTimeouts();
  if (!m_bIdleActed && m_nIdleSeconds >= m_nDimTimeout) {
    if (m_nDimTimeout != IDLE_NEVER) {
      for (int step = 0; step < m_nBacklightSteps; ++step) BacklightCommand(BACKLIGHT_STEP_DOWN);
      BacklightCommand(BACKLIGHT_OFF);
    }
    m_nIdleSeconds = 0;
    m_bIdleActed = TRUE;
  }
  if (!m_bIdleActed && m_nIdleSeconds >= m_nSuspendTimeout) {
    if (m_nSuspendTimeout != IDLE_NEVER) SetSystemPowerState(nullptr, POWER_STATE_SUSPEND, POWER_FORCE);
    m_nIdleSeconds = 0;
    m_bIdleActed = TRUE;
  }
  ++m_nIdleSeconds;
  CDialog::OnTimer(nIDEvent);
}

void CNaviSettingDlg::IdleResetAndWake() {
  if (m_bIdleActed) {
    BacklightCommand(BACKLIGHT_ON);
    for (int step = 0; step < m_nBacklightSteps; ++step) BacklightCommand(BACKLIGHT_STEP_UP);
    m_bIdleActed = FALSE;
  }
  m_nIdleSeconds = 0;
}
