"""The names that both the texts and the screens' pictures use."""

COMMANDER, PILOT = "Vega", "Rook"  # she speaks from the upper panel and in the tutorial, he from the lower

PLANE_NAMES = ("Ember", "Tempest", "Solaris", "Eclipse")  # red, blue, yellow, purple

CHAPTERS = ("First Light", "Cinder Belt", "The Blockade", "Ghost Signal", "Wreck Reef", "Glass Storm",
            "Zero Station", "Home Fires", "The Threshold", "Hollow Sky", "The Loom", "Skyrend")
