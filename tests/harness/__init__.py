"""harness: what the end-to-end tests of the real programs share, in one place.

Run the tests with /usr/bin/python3 (Debian's interpreter, which has python3-gi for
the AT-SPI tests). A test puts tests/ on sys.path and imports what it needs:

    session.Session      a private X server with a window manager, and on request a
                         PulseAudio null sink and a D-Bus session bus; the programs'
                         HOME and XDG dirs are private to it
    program.Program      a started program: wait_exit(timeout) with a bounded wait
    windows              find_windows / wait_window (by title or process, managed,
                         shown and painted), wait_framed, wait_popup, wait_gone, dump
    window.Window        one X window: title, properties, geometry, focus, pictures
    dialog.Dialog        a program's dialog window with its template: controls found
                         by identifier, clicked at their centre
    template.DialogTemplate  the control rectangles of a resource script's dialog
    dialog_units.DialogUnits the one place where dialog units become pixels
    xinput               real input through the X server: click, key, type_text
    pictures             screenshots and their comparison
    line_reader.LineReader  a running program's output, line by line with a bound
    sound_trace          the AFX_SOUND_TRACE lines of a program
    wait.wait_until      polls a condition up to a deadline; raises WaitTimeout with a
                         diagnosis (what was awaited, what the X server holds)
    checks.Checks        counted checks: ok / not_ok / fail, and the result line
    ids.DRILL, ids.SHEET the control identifiers of the generated headers

Timeouts default to E2E_TIMEOUT seconds (60 unless set).
"""
