# Deployment settings, shared by the desktop build and the web build: the credit lines of the
# title screens and the length of a delay unit.
set(PRESENTER_LINE "The Department of Materials Science and Engineering" CACHE STRING
    "Title screen: the presenting department")
set(INSTITUTION_LINE "College of Engineering" CACHE STRING "Title screen: the institution")
set(AUTHORS_LINE "The Metallurgy Coursework Team" CACHE STRING "Title screen: the authors")
set(DELAY_UNIT_US 1000 CACHE STRING "Length of one delay unit of the animations, in microseconds")
