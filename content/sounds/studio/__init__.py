"""The synthesiser behind every sound of the game. docs/sound.md is the guide."""
from .instruments import *
from .mastering import effect, track
from .noises import *
from .score import Song, chord, run
from .waves import *
