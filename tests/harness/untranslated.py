"""untranslated: the environment of a tool whose output a test reads: its messages in
the C locale, its text still UTF-8. A desktop's LANG=ja_JP.UTF-8 translates what such
tools print (pactl's "Default Sink:" and "Event 'new' on sink-input #3"), while the
programs under test keep the machine's locale.

    subprocess.run(argv, env=untranslated())     os.environ with the change
    session.program(argv, env=UNTRANSLATED)      the change alone (Program adds it)
"""
import os

UNTRANSLATED = {"LC_ALL": "C.UTF-8", "LANGUAGE": None}


def untranslated():
    env = {k: v for k, v in os.environ.items() if k != "LANGUAGE"}
    env["LC_ALL"] = "C.UTF-8"
    return env
