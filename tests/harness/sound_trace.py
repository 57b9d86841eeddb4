"""sound_trace: the lines a program writes with AFX_SOUND_TRACE=1, one per call of its
sound output: "sound BLOCKED_US PLAYED_BYTES SUCCESS".

    calls(path)   every call in the file, as (blocked_us, played_bytes, success) ints;
                  [] while the file does not exist yet
"""


def calls(path):
    try:
        with open(path, errors="replace") as f:
            lines = f.read().splitlines()
    except FileNotFoundError:
        return []
    found = []
    for line in lines:
        fields = line.split()
        if fields[:1] == ["sound"] and len(fields) >= 4:
            found.append(tuple(int(v) for v in fields[1:4]))
    return found


def text(path):
    """The whole trace, for a failure message."""
    try:
        with open(path, errors="replace") as f:
            return f.read()
    except FileNotFoundError:
        return "(no trace)"
