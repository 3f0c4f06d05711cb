"""The neighbours who place orders."""
from kit import *

from _people import *
from _person import bust

CUSTOMERS = {
    "hob": HOB, "marnie": MARNIE, "theo": THEO, "mayor": MAYOR, "pip": PIP, "otto": OTTO, "iris": IRIS,
    "clem": CLEM, "postie": POSTIE, "grandpa": FINCH, "student": STUDENT, "florist": FLORIST,
}

for name, person in CUSTOMERS.items():
    sprite(f"customer_{name}", 240, 260, (bust, person), box=(100, 108.3), line=0.9, rim=0.6)
