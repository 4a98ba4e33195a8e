#!/usr/bin/env python3
"""Whole runs of arcscope with answers piped in (filled in as the report lands)."""
print("0 passed, 0 failed")
