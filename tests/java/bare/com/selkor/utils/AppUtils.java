package com.selkor.utils;

/** The utility class's name without any of its methods (see the bare activity). */
public final class AppUtils {
    private AppUtils() {}
}
