/* Named constants for the programs' resource scripts.
 *
 * The values are the documented numbers of the window, dialog and control
 * styles, the standard command identifiers, the language identifiers and the
 * version-resource fields, written out here so the scripts compile with
 * windres and the host preprocessor alone. Only names the scripts use are
 * defined. Plain numeric macros only, so the file is also safe to include
 * from C or C++.
 */
#ifndef AFX_RC_AFXRES_H
#define AFX_RC_AFXRES_H

/* Window styles */
#define WS_POPUP            0x80000000L
#define WS_CHILD            0x40000000L
#define WS_VISIBLE          0x10000000L
#define WS_CAPTION          0x00C00000L  /* border and title bar */
#define WS_BORDER           0x00800000L
#define WS_SYSMENU          0x00080000L
#define WS_GROUP            0x00020000L
#define WS_TABSTOP          0x00010000L
#define WS_MINIMIZEBOX      0x00020000L
#define WS_MAXIMIZEBOX      0x00010000L

/* Extended window styles */
#define WS_EX_APPWINDOW     0x00040000L

/* Dialog styles */
#define DS_FIXEDSYS         0x0008L
#define DS_SETFONT          0x0040L
#define DS_MODALFRAME       0x0080L

/* Edit control styles */
#define ES_LEFT             0x0000L
#define ES_CENTER           0x0001L
#define ES_AUTOHSCROLL      0x0080L
#define ES_READONLY         0x0800L

/* Button styles */
#define BS_PUSHBUTTON       0x0000L
#define BS_DEFPUSHBUTTON    0x0001L
#define BS_GROUPBOX         0x0007L
#define BS_AUTORADIOBUTTON  0x0009L

/* Static control styles */
#define SS_LEFT             0x0000L
#define SS_CENTER           0x0001L
#define SS_ICON             0x0003L
#define SS_NOPREFIX         0x0080L

/* Predefined window classes of dialog controls, as the ordinals a dialog
   template stores (a numeric class in a CONTROL statement). */
#define CLS_BUTTON          0x0080
#define CLS_EDIT            0x0081
#define CLS_STATIC          0x0082

/* Standard dialog command identifiers */
#define IDOK                1
#define IDCANCEL            2
#define IDC_STATIC          (-1)

/* Languages */
#define LANG_JAPANESE       0x11
#define SUBLANG_DEFAULT     0x01

/* Version resource */
#define VS_VERSION_INFO     1
#define VS_FFI_FILEFLAGSMASK 0x0000003FL
#define VOS__WINDOWS32      0x00000004L
#define VFT_APP             0x00000001L
#define VFT2_UNKNOWN        0x00000000L

/* Manifest resource */
#define RT_MANIFEST         24
#define CREATEPROCESS_MANIFEST_RESOURCE_ID 1

#endif /* AFX_RC_AFXRES_H */
