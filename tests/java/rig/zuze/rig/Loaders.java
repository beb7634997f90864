package zuze.rig;

import java.io.File;
import java.net.URL;
import java.net.URLClassLoader;

/**
 * Class loaders for the sets of app stand-ins. Each set lives in its own
 * loader, as an app's classes do on a phone, so that the native side finds
 * them only through the loader it was given, and two sets may hold classes
 * of the same name (the full stand-ins, and bare ones without methods).
 */
public final class Loaders {
    private Loaders() {}

    public static ClassLoader forDirectory(String dir) throws Exception {
        URL url = new File(dir).toURI().toURL();
        return new URLClassLoader(new URL[] {url}, Loaders.class.getClassLoader());
    }

    public static Object newInstance(ClassLoader loader, String className) throws Exception {
        Class<?> c = Class.forName(className, true, loader);
        return c.getDeclaredConstructor().newInstance();
    }

    public static Class<?> load(ClassLoader loader, String className) throws Exception {
        return Class.forName(className, true, loader);
    }

    public static ClassLoader system() { return Loaders.class.getClassLoader(); }
}
