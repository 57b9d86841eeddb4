// CPaintDC: hands what a paint handler drew to its window.
#include "CPaintDC.h"

#include "CWnd.h"

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd) {}
CPaintDC::~CPaintDC() {
  if (m_pWnd) m_pWnd->m_paintOps.insert(m_pWnd->m_paintOps.end(), ops().begin(), ops().end());
}
