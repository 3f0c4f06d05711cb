"""Every sound that the game can ask for exists and is of the right kind. The engine would skip it in silence."""

# The game's enums of sounds, and whether their members must loop.
ENUMS = {"BGM": True, "SFX": False, "LobbySFX": False, "VoiceSound": False}


def faults(content):
    for enum, loops in ENUMS.items():
        for name in content.enum(enum).keys() - {"None"}:
            if name not in content.sounds:
                yield f"{enum} {name} has no sound"
            elif loops and not content.sounds[name]["loop"]:
                yield f"{enum} {name} must be a loop"
