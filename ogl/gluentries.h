// The GLU entry points the renderer binds, in byte order of their names:
// ENTRY(result, name, (parameter types)).
#pragma once

// Lists GLU functions as an X-macro of the same form as the OpenGL list: the caller's
// three-argument macro is expanded once per row and supplies its own separators. The types
// GLUnurbs, GLUquadric, GLUtesselator and _GLUfuncptr must be declared, along with the GL types,
// where the list is expanded. Callback setters take the general type _GLUfuncptr, so a callback
// with its own parameters has to be cast to it. Each row must match the library's real signature,
// since a pointer generated from a wrong row would pass its arguments wrongly. Every row but the
// last ends in a backslash, which a new last row must take over.
#define GALVEX_GLU_ENTRIES(ENTRY) \
  ENTRY(void, gluBeginCurve, (GLUnurbs*)) \
  ENTRY(void, gluBeginPolygon, (GLUtesselator*)) \
  ENTRY(void, gluBeginSurface, (GLUnurbs*)) \
  ENTRY(void, gluBeginTrim, (GLUnurbs*)) \
  ENTRY(GLint, gluBuild1DMipmaps, (GLenum, GLint, GLsizei, GLenum, GLenum, const void *)) \
  ENTRY(GLint, gluBuild2DMipmaps, (GLenum, GLint, GLsizei, GLsizei, GLenum, GLenum, const void *)) \
  ENTRY(void, gluCylinder, (GLUquadric*, GLdouble, GLdouble, GLdouble, GLint, GLint)) \
  ENTRY(void, gluDeleteNurbsRenderer, (GLUnurbs*)) \
  ENTRY(void, gluDeleteNurbsTessellatorEXT, (GLUnurbs*)) \
  ENTRY(void, gluDeleteQuadric, (GLUquadric*)) \
  ENTRY(void, gluDeleteTess, (GLUtesselator*)) \
  ENTRY(void, gluDisk, (GLUquadric*, GLdouble, GLdouble, GLint, GLint)) \
  ENTRY(void, gluEndCurve, (GLUnurbs*)) \
  ENTRY(void, gluEndPolygon, (GLUtesselator*)) \
  ENTRY(void, gluEndSurface, (GLUnurbs*)) \
  ENTRY(void, gluEndTrim, (GLUnurbs*)) \
  ENTRY(const GLubyte *, gluErrorString, (GLenum)) \
  ENTRY(void, gluGetNurbsProperty, (GLUnurbs*, GLenum, GLfloat*)) \
  ENTRY(const GLubyte *, gluGetString, (GLenum)) \
  ENTRY(void, gluGetTessProperty, (GLUtesselator*, GLenum, GLdouble*)) \
  ENTRY(void, gluLoadSamplingMatrices, (GLUnurbs*, const GLfloat *, const GLfloat *, const GLint *)) \
  ENTRY(void, gluLookAt, (GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble, GLdouble)) \
  ENTRY(GLUnurbs*, gluNewNurbsRenderer, ()) \
  ENTRY(GLUnurbs*, gluNewNurbsTessellatorEXT, ()) \
  ENTRY(GLUquadric*, gluNewQuadric, ()) \
  ENTRY(GLUtesselator*, gluNewTess, ()) \
  ENTRY(void, gluNextContour, (GLUtesselator*, GLenum)) \
  ENTRY(void, gluNurbsCallback, (GLUnurbs*, GLenum, _GLUfuncptr)) \
  ENTRY(void, gluNurbsCallbackDataEXT, (GLUnurbs*, GLvoid*)) \
  ENTRY(void, gluNurbsCurve, (GLUnurbs*, GLint, GLfloat *, GLint, GLfloat *, GLint, GLenum)) \
  ENTRY(void, gluNurbsProperty, (GLUnurbs*, GLenum, GLfloat)) \
  ENTRY(void, gluNurbsSurface, (GLUnurbs*, GLint, GLfloat*, GLint, GLfloat*, GLint, GLint, GLfloat*, GLint, GLint, GLenum)) \
  ENTRY(void, gluOrtho2D, (GLdouble, GLdouble, GLdouble, GLdouble)) \
  ENTRY(void, gluPartialDisk, (GLUquadric*, GLdouble, GLdouble, GLint, GLint, GLdouble, GLdouble)) \
  ENTRY(void, gluPerspective, (GLdouble, GLdouble, GLdouble, GLdouble)) \
  ENTRY(void, gluPickMatrix, (GLdouble, GLdouble, GLdouble, GLdouble, GLint *)) \
  ENTRY(GLint, gluProject, (GLdouble, GLdouble, GLdouble, const GLdouble *, const GLdouble *, const GLint *, GLdouble*, GLdouble*, GLdouble*)) \
  ENTRY(void, gluPwlCurve, (GLUnurbs*, GLint, GLfloat*, GLint, GLenum)) \
  ENTRY(void, gluQuadricCallback, (GLUquadric*, GLenum, _GLUfuncptr)) \
  ENTRY(void, gluQuadricDrawStyle, (GLUquadric*, GLenum)) \
  ENTRY(void, gluQuadricNormals, (GLUquadric*, GLenum)) \
  ENTRY(void, gluQuadricOrientation, (GLUquadric*, GLenum)) \
  ENTRY(void, gluQuadricTexture, (GLUquadric*, GLboolean)) \
  ENTRY(GLint, gluScaleImage, (GLenum, GLsizei, GLsizei, GLenum, const void *, GLsizei, GLsizei, GLenum, GLvoid*)) \
  ENTRY(void, gluSphere, (GLUquadric*, GLdouble, GLint, GLint)) \
  ENTRY(void, gluTessBeginContour, (GLUtesselator*)) \
  ENTRY(void, gluTessBeginPolygon, (GLUtesselator*, GLvoid*)) \
  ENTRY(void, gluTessCallback, (GLUtesselator*, GLenum, _GLUfuncptr)) \
  ENTRY(void, gluTessEndContour, (GLUtesselator*)) \
  ENTRY(void, gluTessEndPolygon, (GLUtesselator*)) \
  ENTRY(void, gluTessNormal, (GLUtesselator*, GLdouble, GLdouble, GLdouble)) \
  ENTRY(void, gluTessProperty, (GLUtesselator*, GLenum, GLdouble)) \
  ENTRY(void, gluTessVertex, (GLUtesselator*, GLdouble *, GLvoid*)) \
  ENTRY(GLint, gluUnProject, (GLdouble, GLdouble, GLdouble, const GLdouble *, const GLdouble *, const GLint *, GLdouble*, GLdouble*, GLdouble*))
